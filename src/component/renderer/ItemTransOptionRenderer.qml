import QtQuick
import ui

// A transition row: its name and a line under it, always enabled; the marked row's name is pure red.
Item {
    id: row

    required property int index
    required property var item
    property bool choosable: true

    objectName: "trans" + index
    width: ListView.view.width
    height: Theme.minimumTouch
    enabled: choosable
    state: ListView.isCurrentItem ? "selected" : hover.hovered ? "hovered" : "normal"
    states: [
        State { name: "normal" },
        State { name: "hovered"; PropertyChanges { backdrop.opacity: 0.5 } },
        State { name: "selected"; PropertyChanges { resName.color: Qt.rgba(1, 0, 0, 1); backdrop.opacity: 1 } }
    ]

    HoverHandler { id: hover }
    Rectangle {
        id: backdrop
        anchors.fill: parent
        opacity: 0
        color: Theme.surfaceRaised
    }
    Text {
        id: resName
        objectName: "resName"
        anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: Theme.spacingLarge }
        text: row.item.res_name
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        color: row.choosable ? Theme.text : Theme.textDisabled
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.stroke
    }
}
