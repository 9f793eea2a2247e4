import QtQuick
import ui

// A schedule record, such as a day: one label, on red while selected.
Item {
    id: row

    required property int index
    required property var item

    objectName: "scheduleRow" + index
    /// Whether the records run as a row.
    property bool across: false

    implicitWidth: label.implicitWidth + 2 * Theme.spacingLarge
    width: across || !ListView.view ? implicitWidth : ListView.view.width
    implicitHeight: Math.max(Theme.minimumTouch, label.implicitHeight + 2 * Theme.spacing)

    state: ListView.isCurrentItem ? "selected" : hover.hovered ? "hovered" : "normal"
    states: [
        State { name: "normal" },
        State { name: "hovered" },
        State { name: "selected"; PropertyChanges { backing.color: "#ff0000"; backing.opacity: 0.7 } }
    ]

    HoverHandler { id: hover }

    Rectangle {
        id: backing
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: "transparent"
    }
    Text {
        id: label
        anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacing }
        verticalAlignment: Text.AlignVCenter
        text: row.item.label()
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        color: Theme.text
    }
}
