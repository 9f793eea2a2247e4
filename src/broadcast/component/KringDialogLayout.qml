import QtQuick
import QtQuick.Layouts
import ui
import broadcast

// The call dialog: who calls or is called, and the controls of the call's state, over a dimmed screen.
Item {
    id: layout

    required property KringDialog screen

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 440)
        height: column.implicitHeight + 2 * Theme.spacingLarge

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.spacingLarge }
            spacing: Theme.spacingLarge

            Icon {
                glyph: Icons.call
                color: Theme.accent
                font.pixelSize: Theme.glyphSize * 1.5
                Layout.alignment: Qt.AlignHCenter
            }
            LabelLook {
                control: layout.screen.message
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontLarge
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacingLarge
                TextButton { control: layout.screen.btnCancel; kind: "tonal" }
                TextButton { control: layout.screen.btnAccept; glyph: Icons.check }
                TextButton { control: layout.screen.btnReject; kind: "tonal"; glyph: Icons.close }
            }
        }
    }
}
