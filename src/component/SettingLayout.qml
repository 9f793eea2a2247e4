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
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        height: Math.min(parent.height - 2 * Theme.spacing, column.implicitHeight + 2 * Theme.spacing)
        width: Math.min(parent.width - 2 * Theme.spacing, 340)
        color: Qt.rgba(0.06, 0.07, 0.09, 0.88)

        // On a short screen the whole panel scrolls; its lists show all their rows.
        Flickable {
            anchors { fill: parent; margins: Theme.spacing }
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: parent.width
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
                Layout.preferredHeight: Math.max(1, count) * Theme.minimumTouch
                interactive: false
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
}
