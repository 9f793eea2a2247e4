import QtQuick
import QtQuick.Layouts
import ui
import component

AccountPage {
    id: layout

    required property Tutorial screen

    title: qsTrId("acc_tutorial")

    InfoText {
        objectName: layout.screen.accountProgressIndicator.objectName
        text: qsTrId("acc_tutorial_intro")
        color: Theme.text
    }
    InfoText { text: qsTrId("acc_tutorial_power") }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        Text {
            objectName: "lowPowerState"
            Layout.fillWidth: true
            text: layout.screen.isLowPower ? qsTrId("acc_low_power_on") : qsTrId("acc_low_power_off")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSize
            font.weight: Font.DemiBold
            color: Theme.text
        }
        TextButton {
            control: layout.screen.btnVideoFormat
            kind: "link"
            text: layout.screen.isLowPower ? qsTrId("acc_low_power_switch_off") : qsTrId("acc_low_power_switch_on")
        }
    }
}
