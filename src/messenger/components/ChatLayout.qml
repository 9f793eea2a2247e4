import QtQuick
import QtQuick.Layouts
import ui
import component
import messenger

// The messenger panel's public chat: the lines and a field that takes typing in place.
Item {
    id: layout

    required property Chat screen

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacing }
        spacing: Theme.spacing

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
                shown: layout.screen.lineCount === 0
                glyph: Icons.chat
                text: qsTrId("chat_empty")
            }
        }

        RowLayout {
            objectName: "textFrame"
            Layout.fillWidth: true
            spacing: Theme.spacing
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: Theme.minimumTouch
                radius: Theme.radiusSmall
                color: Theme.surface
                border.color: field.activeFocus ? Theme.accent : Theme.stroke
                TextLine {
                    id: field
                    control: layout.screen.textInput_txt
                    anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
                    font.pixelSize: Theme.fontSize
                    Keys.onReturnPressed: layout.screen.sendMsg()
                }
                Text {
                    anchors { fill: field }
                    visible: field.text === ""
                    verticalAlignment: Text.AlignVCenter
                    text: layout.screen.textInput_txt.prompt
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSize
                    color: Theme.textSecondary
                }
            }
            IconButton { control: layout.screen.btnSend; glyph: Icons.send }
        }
    }
}
