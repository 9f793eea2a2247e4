import QtQuick
import ui

// One recent conversation: its picture and its name, over a line.
Item {
    id: row

    required property int index
    required property var item

    objectName: "room" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Theme.minimumTouch + Theme.spacing
    state: ListView.isCurrentItem ? "selected" : "normal"
    states: [State { name: "normal" }, State { name: "selected" }]

    Row {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.spacing }
        spacing: Theme.spacing
        Image {
            id: thumbnail
            width: Theme.minimumTouch
            height: Theme.minimumTouch
            fillMode: Image.PreserveAspectCrop
            source: row.item.chat_room_thumb ? row.item.chat_room_thumb : ""
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: row.item.chat_room_name ? row.item.chat_room_name : ""
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSize
            color: Theme.text
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.stroke
    }
}
