import QtQuick
import ui
import component

ChoiceDialogFrame {
    id: layout

    required property LanguageDialog screen

    closeControl: screen.btnClose

    Place {
        anchors.fill: parent
        part: layout.screen.languageForm
    }
}
