import QtQuick
import ui

// Shows its content while `shown`: it slides in from `edge` and fades in (any other edge value: it only fades), and
// goes out the same way.
Item {
    id: reveal

    property bool shown: true
    property int edge: Qt.BottomEdge
    default property alias content: body.data

    visible: shown || body.opacity > 0
    // On its way out it takes no more taps: they reach what it uncovers.
    enabled: shown

    Item {
        id: body
        width: reveal.width
        height: reveal.height
        opacity: reveal.shown ? 1 : 0
        x: reveal.shown ? 0 : reveal.edge === Qt.LeftEdge ? -width / 3 : reveal.edge === Qt.RightEdge ? width / 3 : 0
        y: reveal.shown ? 0 : reveal.edge === Qt.TopEdge ? -height / 3 : reveal.edge === Qt.BottomEdge ? height / 3 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }
        Behavior on x { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }
        Behavior on y { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }
    }
}
