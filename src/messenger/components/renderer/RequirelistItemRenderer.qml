import QtQuick
import messenger

// A pending friend request or group invitation; selected, accept and ignore.
PanelRow {
    id: row

    readonly property bool group: item.invitation_type === "group"

    objectName: "invitation" + index
    title: group ? item.account_name + " " + qsTrId("invitetojoingroup") + " " + item.group_name
                 : item.account_name + " " + qsTrId("wantstobeyourfriend")

    RowAction {
        objectName: "btnAccept"
        primary: true
        text: qsTrId("messenger_accept")
        onClicked: {
            row.panel.requireList.select(row.index)
            if (row.group)
                row.panel.replyGroupInvitation("accept")
            else
                row.panel.onAcceptFriendRequest()
        }
    }
    RowAction {
        objectName: "btnIgnore"
        text: qsTrId("messenger_ignore")
        onClicked: {
            row.panel.requireList.select(row.index)
            if (row.group)
                row.panel.replyGroupInvitation("reject")
            else
                row.panel.onRejectFriendRequest()
        }
    }
}
