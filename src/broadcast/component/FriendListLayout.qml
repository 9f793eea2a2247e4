import QtQuick
import QtQuick.Layouts
import ui
import broadcast

// The friend list: three tabs, the friends, and the loading or empty message.
// qmllint disable unqualified
Rectangle {
    id: layout

    required property FriendList screen

    color: Theme.panel

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacing }
        spacing: Theme.spacing

        ListLook {
            id: tabs
            control: layout.screen.tabList
            orientation: ListView.Horizontal
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchTarget
            delegate: ItemFriendListTabRenderer { tabWidth: layout.screen.tabWidth(tabs.width) }
        }
        LabelLook { control: layout.screen.message; Layout.fillWidth: true; color: Theme.textSecondary }
        ListLook {
            control: layout.screen.friendList
            Layout.fillWidth: true
            Layout.fillHeight: true
            delegate: ItemFriendRenderer { onAction: layout.screen.videoCall(index) }
        }
    }
}
