import QtQuick
import QtQuick.Layouts
import ui
import messenger

// An account found by the search, with its add label ("friend" once it is one).
Item {
    id: row

    required property int index
    required property var item
    required property IndexView panel

    objectName: "found" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Theme.minimumTouch + Theme.spacing
    state: ListView.isCurrentItem ? "selected" : "normal"
    states: [State { name: "normal" }, State { name: "selected" }]

    RowLayout {
        anchors { fill: parent; margins: Theme.spacingSmall }
        spacing: Theme.spacing
        Icon {
            glyph: Icons.person
            color: Theme.textSecondary
        }
        Text {
            Layout.fillWidth: true
            text: row.item.full_name ? row.item.full_name : (row.item.account_name ? row.item.account_name : "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSize
            color: Theme.text
        }
        RowAction {
            objectName: "btnAdd"
            primary: !row.item.already_friend
            text: row.item.already_friend ? qsTrId("friend") : qsTrId("add")
            onClicked: row.panel.inviteFriend(row.item)
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.stroke
    }
}
