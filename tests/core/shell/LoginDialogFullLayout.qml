import QtQuick
import ui
import shelltest

Rectangle {
    id: layout

    required property LoginDialogFull screen

    color: Theme.scrim

    TextButton {
        control: layout.screen.btnLogin
        anchors.centerIn: parent
    }
}
