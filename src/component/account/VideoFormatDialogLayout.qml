import QtQuick
import ui
import component

ChoiceDialogFrame {
    id: layout

    required property VideoFormatDialog screen

    closeControl: screen.btnClose

    Place {
        anchors.fill: parent
        part: layout.screen.videoFormatForm
    }
}
