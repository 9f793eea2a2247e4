import QtQuick
import QtQuick.Layouts
import ui
import component

AccountPage {
    id: layout

    required property ZelvoLinkoForm screen

    title: qsTrId("acc_linko")

    InfoText {
        objectName: layout.screen.message.objectName
        text: qsTrId("acc_linko_message")
        color: Theme.text
    }
    ColumnLayout {
        objectName: layout.screen.linkoDetails.objectName
        Layout.fillWidth: true
        visible: layout.screen.linkoDetails.visible
        spacing: Theme.spacing
        InfoText { text: qsTrId("acc_linko_1") }
        InfoText { text: qsTrId("acc_linko_2") }
    }
}
