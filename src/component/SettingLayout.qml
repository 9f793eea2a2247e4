import QtQuick
import QtQuick.Layouts
import ui
import component

// The resolution panel: a dark card at the right of the video with the automatic switch, the resolutions and
// the transition modes.
Item {
    id: layout

    required property Setting screen

    Card {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.spacing }
        width: Math.min(parent.width - 2 * Theme.spacing, 340)
        color: Qt.rgba(0.06, 0.07, 0.09, 0.88)

        ColumnLayout {
            anchors { fill: parent; margins: Theme.spacing }
            spacing: Theme.spacingSmall

            Text {
                text: qsTrId("resolution")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.weight: Font.DemiBold
                color: Theme.text
                Layout.leftMargin: Theme.spacing
            }

            AbstractSwitchRow {
                control: layout.screen.isAuto
                on: layout.screen.auto
                Layout.fillWidth: true
            }

            ListLook {
                control: layout.screen.resOption
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: Theme.minimumTouch
                delegate: ItemResRenderer {}
            }

            Text {
                text: qsTrId("transition")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                color: Theme.textSecondary
                Layout.leftMargin: Theme.spacing
            }
            ListLook {
                control: layout.screen.transOption
                Layout.fillWidth: true
                Layout.preferredHeight: 2 * Theme.minimumTouch
                interactive: false
                delegate: ItemTransOptionRenderer {}
            }
        }
    }
}
