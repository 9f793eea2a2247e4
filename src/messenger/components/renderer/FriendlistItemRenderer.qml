import QtQuick
import messenger

// A friend: name and unread badge; selected, the chat and remove actions.
PanelRow {
    id: row

    objectName: "friend" + index
    title: item.full_name ? item.full_name : ""
    unread: row.panel.unreadCount(item)

    RowAction {
        objectName: "btnFriendChat"
        primary: true
        text: qsTrId("messenger_chat")
        onClicked: { row.panel.friendlist.select(row.index); row.panel.onFriendlistClicked() }
    }
    RowAction {
        objectName: "btnFriendRemove"
        text: qsTrId("messenger_remove")
        onClicked: { row.panel.friendlist.select(row.index); row.panel.onFriendRemoveClicked() }
    }
}
