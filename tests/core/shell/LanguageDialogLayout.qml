import QtQuick
import ui
import shelltest

Rectangle {
    id: layout

    required property LanguageDialog screen

    color: Theme.scrim

    TextButton {
        control: layout.screen.btnChoose
        anchors.centerIn: parent
    }
}
