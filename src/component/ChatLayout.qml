import QtQuick
import QtQuick.Layouts
import ui
import component

// The public chat panel: the lines, and below them the input row or, while chatting is not possible, the reason.
Card {
    id: layout

    required property Chat screen

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacingLarge }
        spacing: Theme.spacing

        PanelHeading { glyph: Icons.chat; text: qsTrId("chat_title"); Layout.fillWidth: true }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ChatLines {
                anchors.fill: parent
                control: layout.screen.chatGroup
            }
            EmptyState {
                anchors.centerIn: parent
                width: parent.width
                shown: layout.screen.lineCount === 0 && layout.screen.textFrame.visible
                glyph: Icons.chat
                text: qsTrId("chat_empty")
            }
        }

        ColumnLayout {
            objectName: "warningArea"
            visible: layout.screen.warning_container.visible
            Layout.fillWidth: true
            spacing: Theme.spacing
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: reason.implicitHeight + 2 * Theme.spacingLarge
                radius: Theme.radiusSmall
                color: Theme.surface
                border.color: Theme.stroke
                RowLayout {
                    anchors { fill: parent; margins: Theme.spacingLarge }
                    spacing: Theme.spacing
                    Icon { glyph: Icons.info; color: Theme.accent }
                    LabelLook {
                        id: reason
                        control: layout.screen.label_alert
                        Layout.fillWidth: true
                        color: Theme.textSecondary
                    }
                }
            }
        }

        RowLayout {
            objectName: "textFrame"
            visible: layout.screen.textFrame.visible
            Layout.fillWidth: true
            spacing: Theme.spacing
            TextFieldLook {
                control: layout.screen.textInput_txt
                boxed: true
                Layout.fillWidth: true
            }
            IconButton { control: layout.screen.btnSend; glyph: Icons.send }
        }
    }
}
