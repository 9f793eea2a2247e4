import QtQuick
import QtQuick.Layouts
import ui
import component

AccountPage {
    id: layout

    required property LanguageForm screen

    title: qsTrId("acc_language")

    ChoiceList {
        control: layout.screen.languageList
        delegate: ItemLanguageRenderer {}
    }
    TextButton {
        Layout.alignment: Qt.AlignRight
        control: layout.screen.btnApply
        kind: "link"
        text: qsTrId("acc_apply")
    }
}
