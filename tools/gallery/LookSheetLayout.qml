import QtQuick
import QtQuick.Layouts
import ui
import component.skins
import gallery

Rectangle {
    id: layout

    required property LookSheet screen

    color: Theme.background

    GridLayout {
        anchors { fill: parent; margins: 2 * Theme.spacingLarge }
        columns: 2
        columnSpacing: 2 * Theme.spacingLarge
        rowSpacing: Theme.spacingLarge

        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacing
            ButtonSkin { control: layout.screen.btnFilled }
            TextButton { control: layout.screen.btnTonal; kind: "tonal" }
            TextButton { control: layout.screen.btnLink; kind: "link" }
            ButtonSkin { control: layout.screen.btnDisabled }
        }
        Row {
            spacing: Theme.spacing
            IconButton { control: layout.screen.btnPlay; glyph: Icons.play }
            IconButton { control: layout.screen.btnChat; glyph: Icons.chat }
            BusyLook { control: layout.screen.busy }
        }
        TextInputSkin { control: layout.screen.txtPrompt; Layout.fillWidth: true }
        TextInputSkin { control: layout.screen.txtFilled; Layout.fillWidth: true }
        TextInputCommentSkin { control: layout.screen.txtComment; Layout.fillWidth: true }
        TextInputSearchSkin { control: layout.screen.txtSearch; Layout.fillWidth: true }
        Row {
            VirtualKeyboardButtonSkin { control: layout.screen.keyUp }
            VirtualKeyboardButtonSkin { control: layout.screen.keyDisabled }
            VirtualKeyboardButtonSkin { control: layout.screen.keySelected; glyph: Icons.shift; width: 120 }
        }
        CheckLook { control: layout.screen.chkRemember }
        LabelLook {
            control: layout.screen.lblLong
            maximumLineCount: 3
            Layout.columnSpan: 2
            Layout.fillWidth: true
        }
    }
}
