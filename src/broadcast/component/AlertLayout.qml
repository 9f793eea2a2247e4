import QtQuick
import QtQuick.Layouts
import ui
import broadcast

// The camera module's message box: a card in the middle of the screen; its close and quit controls are text labels.
Item {
    id: layout

    required property Alert screen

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
            spacing: Theme.spacing

            BusyLook { control: layout.screen.progressIndicator; Layout.alignment: Qt.AlignHCenter }
            LabelLook {
                control: layout.screen.message
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
            }
            TextButton { control: layout.screen.btnClose; kind: "link"; Layout.alignment: Qt.AlignHCenter }
            RowLayout {
                objectName: layout.screen.btnQuitFrame.objectName
                visible: layout.screen.btnQuitFrame.visible
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacingLarge
                TextButton { control: layout.screen.btnOkQuit; kind: "link" }
                TextButton { control: layout.screen.btnCancelQuit; kind: "link" }
            }
        }
    }
}
