pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import messenger

// A conversation: its name, the messages, and the text bar or, in its place, the attachment panel.
Item {
    id: layout

    required property ChatMessage screen
    readonly property IndexView panel: layout.screen.parent as IndexView

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing

        Text {
            objectName: "conversationTitle"
            Layout.fillWidth: true
            text: layout.screen.account_name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
            color: Theme.text
        }

        ListLook {
            id: messages
            control: layout.screen.chatMessageList
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacingSmall
            delegate: ChatMessageListItemRenderer { panel: layout.panel }

            Connections {
                target: layout.screen
                function onScrollToBottomRequested() {
                    messages.forceLayout()
                    messages.positionViewAtEnd()
                }
            }
        }

        RowLayout {
            objectName: layout.screen.textFrame.objectName
            visible: layout.screen.textFrame.visible
            Layout.fillWidth: true
            spacing: Theme.spacing
            IconButton {
                control: layout.screen.btn_attachment
                glyph: Icons.attach
            }
            TextFieldLook {
                control: layout.screen.textInput_txt
                boxed: true
                Layout.fillWidth: true
            }
            IconButton {
                control: layout.screen.btnSend
                glyph: Icons.send
            }
        }

        Flow {
            objectName: layout.screen.attachmentPanel.objectName
            visible: layout.screen.attachmentPanel.visible
            Layout.fillWidth: true
            spacing: Theme.spacing
            TextButton { control: layout.screen.btnCamera; kind: "tonal" }
            TextButton { control: layout.screen.btnGallery; kind: "tonal" }
            TextButton { control: layout.screen.btnRecordVideo; kind: "tonal" }
            TextButton { control: layout.screen.btnVideoGallery; kind: "tonal" }
            TextButton { control: layout.screen.btnRecordAudio; kind: "tonal"; glyph: Icons.mic }
            TextButton { control: layout.screen.btnAudioFile; kind: "tonal" }
            TextButton { control: layout.screen.btnAttachClose }
        }
    }
}
