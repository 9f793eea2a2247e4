import QtQuick
import QtQuick.Layouts
import ui
import component

AccountPage {
    id: layout

    required property VideoFormatForm screen

    title: qsTrId("acc_video_format")

    Text {
        Layout.fillWidth: true
        text: qsTrId("acc_video_format_note")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
    }
    ChoiceList {
        control: layout.screen.videoFormatList
        delegate: ItemVideoFormatRenderer {}
    }
    TextButton {
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: Theme.spacing
        control: layout.screen.btnApply
        text: qsTrId("acc_apply")
    }
}
