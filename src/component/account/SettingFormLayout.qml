import QtQuick
import QtQuick.Layouts
import ui
import component

AccountPage {
    id: layout

    required property SettingForm screen

    title: qsTrId("settings")
    // Too narrow for a label, a slider and its value in one row: the label goes above.
    readonly property bool narrow: width < 20 * Theme.fontSize

    SettingSection {
        title: qsTrId("acc_display")
        GridLayout {
            Layout.fillWidth: true
            columns: layout.narrow ? 2 : 3
            columnSpacing: Theme.spacingLarge
            rowSpacing: 0
            Text {
                Layout.columnSpan: layout.narrow ? 2 : 1
                Layout.fillWidth: layout.narrow
                Layout.preferredWidth: 8 * Theme.fontSize
                text: qsTrId("acc_font_size")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: Theme.text
            }
            SliderLook { Layout.fillWidth: true; control: layout.screen.fontSize }
            Text {
                Layout.preferredWidth: 2 * Theme.fontSize
                text: Math.floor(layout.screen.fontSize.value)
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: Theme.textSecondary
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: layout.narrow ? 2 : 3
            columnSpacing: Theme.spacingLarge
            rowSpacing: 0
            Text {
                Layout.columnSpan: layout.narrow ? 2 : 1
                Layout.fillWidth: layout.narrow
                Layout.preferredWidth: 8 * Theme.fontSize
                text: qsTrId("acc_icon_size")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: Theme.text
            }
            SliderLook { Layout.fillWidth: true; control: layout.screen.iconSize }
            Text {
                Layout.preferredWidth: 2 * Theme.fontSize
                text: Math.floor(layout.screen.iconSize.value)
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: Theme.textSecondary
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingLarge
            Text {
                Layout.fillWidth: true
                text: qsTrId("acc_click_sound")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: Theme.text
            }
            CheckLook { control: layout.screen.audioClickSettingList }
        }
    }

    SettingSection {
        title: qsTrId("acc_language")
        ChoiceList {
            control: layout.screen.languageList
            delegate: ItemLanguageRenderer {}
        }
    }

    SettingSection {
        title: qsTrId("acc_video_format")
        ChoiceList {
            control: layout.screen.videoFormatList
            delegate: ItemVideoFormatRenderer {}
        }
    }
}
