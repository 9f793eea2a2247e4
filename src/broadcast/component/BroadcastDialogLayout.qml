import QtQuick
import QtQuick.Layouts
import ui
import broadcast

// Before a broadcast: its title, its category from a list that opens under the field, and whether to watch it.
Item {
    id: layout

    required property BroadcastDialog screen

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 480)
        height: Math.min(parent.height - 2 * Theme.spacing, column.implicitHeight + 2 * Theme.spacingLarge)

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.spacingLarge }
            spacing: Theme.spacing

            Text {
                text: "New broadcast"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                color: Theme.text
            }
            FieldLook { control: layout.screen.videoTitle; Layout.fillWidth: true }
            FieldLook { control: layout.screen.category_name; editable: false; Layout.fillWidth: true }
            ListLook {
                control: layout.screen.contentCategoryList
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: Math.min(contentHeight, Theme.touchTarget * 4)
                delegate: ItemContentCategoryRenderer {}
            }
            CheckLook { control: layout.screen.playPreview }
            LabelLook { control: layout.screen.message; Layout.fillWidth: true; color: Theme.error }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: Theme.spacing
                TextButton { control: layout.screen.btnCancel; kind: "link" }
                TextButton { control: layout.screen.btnConfirm; kind: "link" }
            }
        }
    }
}
