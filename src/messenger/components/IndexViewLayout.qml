pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import messenger

// The messenger panel: the tabs over the content of the current state, or the reconnect text while no messenger
// account is stored. It takes presses only where it draws.
Card {
    id: layout

    required property IndexView screen

    ColumnLayout {
        objectName: layout.screen.chatContainer.objectName
        anchors { fill: parent; margins: Theme.spacing }
        visible: layout.screen.chatContainer.visible
        spacing: Theme.spacing

        ListLook {
            control: layout.screen.indexTab
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.minimumTouch
            orientation: ListView.Horizontal
            delegate: IndexTabItemRenderer {}
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Place {
                anchors.fill: parent
                part: layout.screen.chatComponent
                control: layout.screen.publicChatPlace
            }
            Place {
                anchors.fill: parent
                part: layout.screen.conversation
                control: layout.screen.chatMessageViewContainer
            }
            ListLook {
                anchors.fill: parent
                control: layout.screen.chatlist
                delegate: ChatRoomHistoryItemRenderer {}
            }
            ListLook {
                anchors.fill: parent
                control: layout.screen.friendlist
                delegate: FriendlistItemRenderer { panel: layout.screen }
            }
            EmptyNote {
                anchors.centerIn: parent
                width: parent.width
                control: layout.screen.nofriend_container
                glyph: Icons.person
            }
            ListLook {
                anchors.fill: parent
                control: layout.screen.friendsearchList
                delegate: FriendsearchListItemRenderer { panel: layout.screen }
            }
            EmptyNote {
                anchors.centerIn: parent
                width: parent.width
                control: layout.screen.requireNote
                glyph: Icons.person
            }

            ColumnLayout {
                objectName: layout.screen.groupFrame.objectName
                anchors.fill: parent
                visible: layout.screen.groupFrame.visible
                spacing: Theme.spacing
                ListLook {
                    control: layout.screen.grouplist
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    delegate: GrouplistItemRenderer { panel: layout.screen }
                }
                TextButton {
                    control: layout.screen.btnCreateGroup
                    glyph: Icons.add
                    Layout.alignment: Qt.AlignHCenter
                }
            }

            ColumnLayout {
                anchors.fill: parent
                visible: layout.screen.invitationRadioGroup.visible
                spacing: Theme.spacing
                Row {
                    objectName: layout.screen.invitationRadioGroup.objectName
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.spacing
                    InivitationRadioButtonSkin { control: layout.screen.radioRequests }
                    InivitationRadioButtonSkin { control: layout.screen.radioAddFriend }
                }
                ListLook {
                    control: layout.screen.requireList
                    Layout.fillWidth: true
                    Layout.fillHeight: layout.screen.requireList.visible
                    delegate: RequirelistItemRenderer { panel: layout.screen }
                }
                RowLayout {
                    objectName: layout.screen.textFrame.objectName
                    visible: layout.screen.textFrame.visible || layout.screen.textFrame.includeInLayout
                    opacity: layout.screen.textFrame.visible ? 1 : 0
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    TextFieldLook {
                        control: layout.screen.textInput_username
                        boxed: true
                        Layout.fillWidth: true
                    }
                    IconButton {
                        control: layout.screen.btnSearch
                        glyph: Icons.search
                    }
                }
                ListLook {
                    control: layout.screen.friendaddList
                    Layout.fillWidth: true
                    Layout.fillHeight: layout.screen.friendaddList.visible
                    delegate: FriendsearchListItemRenderer { panel: layout.screen }
                }
            }

            ColumnLayout {
                objectName: layout.screen.groupForm.objectName
                anchors { left: parent.left; right: parent.right; top: parent.top }
                visible: layout.screen.groupForm.visible
                spacing: Theme.spacing
                TextFieldLook {
                    control: layout.screen.group_title
                    boxed: true
                    Layout.fillWidth: true
                }
                TextFieldLook {
                    control: layout.screen.group_desc
                    boxed: true
                    Layout.fillWidth: true
                }
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: Theme.spacing
                    TextButton { control: layout.screen.btnGroupBack; kind: "tonal" }
                    TextButton { control: layout.screen.btnGroupAction }
                }
                TextButton {
                    control: layout.screen.btnGotoInvite
                    kind: "tonal"
                    glyph: Icons.group
                    Layout.alignment: Qt.AlignRight
                }
            }

            ColumnLayout {
                objectName: layout.screen.memberFrame.objectName
                anchors.fill: parent
                visible: layout.screen.memberFrame.visible
                spacing: Theme.spacing
                ListLook {
                    control: layout.screen.memberAddList
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    delegate: AddMemberListItemRenderer { panel: layout.screen }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: Theme.spacing
                    TextButton { control: layout.screen.btnMemberBack; kind: "tonal" }
                    TextButton { control: layout.screen.btnInviteMembers }
                }
            }
        }
    }

    EmptyNote {
        objectName: layout.screen.reconnectContainer.objectName
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingLarge
        control: layout.screen.reconnect_message
        shownBy: layout.screen.reconnectContainer
        glyph: Icons.chat
    }
}
