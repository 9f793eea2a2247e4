import QtQuick
import QtQuick.Layouts
import ui
import messenger

// A card in the middle of the owner: the message, then No and, for a question, Yes.
Item {
    id: layout

    required property AlertDialog screen

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 480)
        height: column.implicitHeight + 2 * Theme.spacingLarge

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.spacingLarge }
            spacing: Theme.spacingLarge

            LabelLook {
                control: layout.screen.alert_message
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: layout.screen.fontSize > 0 ? layout.screen.fontSize : Theme.fontSize
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacingLarge
                TextButton {
                    control: layout.screen.btnYes
                }
                TextButton {
                    control: layout.screen.btnNo
                    kind: layout.screen.btnYes.visible ? "tonal" : "filled"
                }
            }
        }
    }
}
