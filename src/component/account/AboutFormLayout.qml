import QtQuick
import ui
import component

AccountPage {
    id: layout

    required property AboutForm screen

    title: qsTrId("about")

    Text {
        text: "ZELVO"
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Black
        font.letterSpacing: 4
        color: Theme.accent
    }
    InfoText { text: qsTrId("acc_about_1"); color: Theme.text }
    InfoText { text: qsTrId("acc_about_2") }
    InfoText { text: qsTrId("acc_about_3") }
    InfoText { text: qsTrId("acc_about_4") }
}
