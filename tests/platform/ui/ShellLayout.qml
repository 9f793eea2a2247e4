import QtQuick
import ui
import uitest

Item {
    id: layout

    required property Shell screen

    Place {
        anchors.fill: parent
        part: layout.screen.formPart
        control: layout.screen.formPlace
    }
}
