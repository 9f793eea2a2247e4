import QtQuick
import ui

// The rows of a ListControl, drawn by the layout's row renderer (`delegate`) and reused as they scroll. Each row
// gets `index` and its `item`; ListView.isCurrentItem tells it whether it is the selected one, and the renderer's
// own states are the only mark of selection. A tap on a row selects it.
ListView {
    id: list

    required property ListControl control

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    opacity: control.visible ? 1 : 0
    enabled: control.enabled && control.visible
    model: control.model
    currentIndex: control.selectedIndex
    // The view makes its first row current when rows arrive; only the control chooses.
    onCurrentIndexChanged: {
        if (currentIndex !== control.selectedIndex)
            currentIndex = Qt.binding(() => list.control.selectedIndex)
    }
    reuseItems: true
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    highlightFollowsCurrentItem: false

    // Declared in a Flickable, the handler sits in its content item: the point is in content coordinates already.
    TapHandler {
        onTapped: (point) => list.control.select(list.indexAt(point.position.x, point.position.y))
    }
}
