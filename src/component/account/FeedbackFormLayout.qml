import QtQuick
import QtQuick.Layouts
import ui
import component

AccountPage {
    id: layout

    required property FeedbackForm screen

    title: qsTrId("acc_feedback")

    InfoText {
        objectName: layout.screen.accountProgressIndicator.objectName
        text: qsTrId("acc_feedback_intro")
        color: Theme.text
    }
    ColumnLayout {
        objectName: layout.screen.feedbackDetails.objectName
        Layout.fillWidth: true
        visible: layout.screen.feedbackDetails.visible
        spacing: Theme.spacing
        InfoText { text: qsTrId("acc_feedback_1") }
        InfoText { text: qsTrId("acc_feedback_2") }
    }
}
