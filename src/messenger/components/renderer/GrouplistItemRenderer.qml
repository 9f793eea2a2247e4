import QtQuick
import messenger

// A group: title and unread badge; selected, the chat and group-home actions.
PanelRow {
    id: row

    objectName: "group" + index
    title: item.group_title ? item.group_title : ""
    unread: row.panel.unreadCount(item)

    RowAction {
        objectName: "btnGroupChat"
        primary: true
        text: qsTrId("messenger_chat")
        onClicked: { row.panel.grouplist.select(row.index); row.panel.onGroupChatClicked() }
    }
    RowAction {
        objectName: "btnGroupHome"
        text: qsTrId("messenger_grouphome")
        onClicked: { row.panel.grouplist.select(row.index); row.panel.onGroupHomeClicked() }
    }
}
