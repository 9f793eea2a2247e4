import QtQuick
import QtQuick.Layouts
import ui
import media

// The question after the last item of a playlist: play it all again, or not.
Item {
    id: layout

    required property ReplayAlert screen

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 520)
        height: column.implicitHeight + 2 * Theme.spacingLarge

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.spacingLarge }
            spacing: Theme.spacingLarge

            LabelLook {
                control: layout.screen.message
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacing
                TextButton { control: layout.screen.btnReplay; glyph: Icons.refresh; text: qsTrId("replay_yes") }
                TextButton { control: layout.screen.btnNoReplay; kind: "tonal"; text: qsTrId("replay_no") }
            }
        }
    }
}
