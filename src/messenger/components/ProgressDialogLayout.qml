import QtQuick
import QtQuick.Layouts
import ui
import messenger

// A card in the middle of the owner: the busy indicator, the message and a close control.
Item {
    id: layout

    required property ProgressDialog screen

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 420)
        height: column.implicitHeight + 2 * Theme.spacingLarge

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.spacingLarge }
            spacing: Theme.spacing

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                BusyLook {
                    control: layout.screen.progressIndicator
                }
                Text {
                    objectName: "progress_message"
                    Layout.fillWidth: true
                    text: layout.screen.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSize
                }
                IconButton {
                    control: layout.screen.btnClose
                    glyph: Icons.close
                    backed: false
                }
            }
        }
    }
}
