import QtQuick
import ui
import component

ChoiceDialogFrame {
    id: layout

    required property FeedbackDialog screen

    closeControl: screen.btnClose

    Place {
        anchors.fill: parent
        part: layout.screen.feedbackForm
    }
}
