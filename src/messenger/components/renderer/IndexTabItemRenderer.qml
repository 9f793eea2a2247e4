import QtQuick
import ui

// One tab of the messenger panel: a bordered header with the tab's title, stronger while selected.
Item {
    id: row

    required property int index
    required property var item

    objectName: "tab" + index
    implicitWidth: Math.max(Theme.minimumTouch * 2, title.implicitWidth + 2 * Theme.spacingLarge)
    implicitHeight: Theme.minimumTouch
    width: implicitWidth
    height: ListView.view ? ListView.view.height : implicitHeight

    state: ListView.isCurrentItem ? "selected" : hover.hovered ? "hovered" : "normal"
    states: [
        State { name: "normal" },
        State { name: "hovered" },
        State { name: "selected"; PropertyChanges { headerFill.opacity: 0.6 } }
    ]

    HoverHandler { id: hover }

    Rectangle {
        id: tabHeader
        objectName: "tabHeader"
        anchors { fill: parent; margins: Theme.spacingSmall }
        radius: Theme.radiusSmall
        color: "transparent"
        border.color: Theme.stroke

        Rectangle {
            id: headerFill
            anchors.fill: parent
            radius: parent.radius
            color: Theme.surfaceRaised
            opacity: 0.3
        }
        Text {
            id: title
            objectName: "title"
            anchors.centerIn: parent
            text: row.item.label
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSize
            color: Theme.text
        }
    }
}
