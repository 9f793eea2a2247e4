import QtQuick
import QtQuick.Layouts
import ui
import component

// The purchase of one video: a card over a dimmed page with the title, the price, the password and the actions.
Rectangle {
    id: layout

    required property BuyDialog screen

    color: Theme.scrim

    TapHandler {}

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 460)
        height: Math.min(parent.height - 2 * Theme.spacing, column.implicitHeight + 2 * Theme.spacingLarge)

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.spacingLarge }
            spacing: Theme.spacing

            Text {
                text: qsTrId("buyvideo")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
                color: Theme.text
            }
            // The server's answer: a refusal in the accent colour, the thanks of a purchase as plain text.
            LabelLook {
                control: layout.screen.alert
                color: layout.screen.currentState === "successState" ? Theme.text : Theme.accent
                Layout.fillWidth: true
            }
            LabelLook { control: layout.screen.lblTitle; font.pixelSize: Theme.fontLarge; Layout.fillWidth: true }
            LabelLook { control: layout.screen.lblPrice; color: Theme.textSecondary; Layout.fillWidth: true }
            LabelLook { control: layout.screen.lblPassword; font.pixelSize: Theme.fontSmall; color: Theme.textSecondary; Layout.fillWidth: true }
            Rectangle {
                objectName: layout.screen.passwordGroup.objectName
                visible: layout.screen.passwordGroup.visible
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.minimumTouch
                radius: Theme.radiusSmall
                color: Theme.surface
                border.color: Theme.stroke
                TextLine {
                    control: layout.screen.password
                    anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
                    verticalAlignment: TextInput.AlignVCenter
                }
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                Item { Layout.fillWidth: true }
                TextButton { control: layout.screen.btnBuy; glyph: Icons.lock }
                TextButton { control: layout.screen.btnClose; kind: "tonal" }
            }
        }
    }
}
