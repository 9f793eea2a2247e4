import QtQuick
import QtQuick.Layouts
import ui
import media

// The player's message box, a card in the middle of the video.
Item {
    id: layout

    required property Alert screen

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 520)
        height: column.implicitHeight + 2 * Theme.spacingLarge

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.spacingLarge }
            spacing: Theme.spacing

            BusyLook { control: layout.screen.progressIndicator; Layout.alignment: Qt.AlignHCenter }
            LabelLook {
                control: layout.screen.message
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
            }
            TextButton {
                control: layout.screen.btnClose
                kind: "tonal"
                text: qsTrId("kit_close")
                Layout.alignment: Qt.AlignHCenter
            }
            RowLayout {
                objectName: layout.screen.btnQuitFrame.objectName
                visible: layout.screen.btnQuitFrame.visible
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacing
                TextButton { control: layout.screen.btnOkQuit; text: qsTrId("kit_ok") }
                TextButton { control: layout.screen.btnCancelQuit; kind: "tonal"; text: qsTrId("kit_cancel") }
            }
        }
    }
}
