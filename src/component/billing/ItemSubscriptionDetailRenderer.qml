import QtQuick
import QtQuick.Layouts
import ui

// A plan of the subscription page: its number, name, price and validity, the check mark on the current plan and,
// where unsubscription is enabled, the button that cancels or buys it.
ListRow {
    id: row

    // What the row shows, from the page (see SubscriptionForm::planRow).
    property var plan: ({})
    signal subscribeClicked()

    objectName: "plan" + index
    implicitHeight: Math.max(Theme.touchTarget, content.implicitHeight + 2 * Theme.spacing) + Theme.spacingSmall

    Rectangle {
        anchors { fill: parent; topMargin: Theme.spacingSmall / 2; bottomMargin: Theme.spacingSmall / 2 }
        radius: Theme.radiusSmall
        color: row.plan.checkmarkSelected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.14)
                                          : row.state === "hovered" ? Theme.surfaceRaised : Theme.surface
        border.color: row.plan.checkmarkSelected ? Theme.accent : "transparent"

        RowLayout {
            id: content
            anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
            spacing: Theme.spacingLarge

            Text {
                objectName: "rowNumber"
                text: row.plan.rowNumber ?? ""
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: Theme.textSecondary
                Layout.preferredWidth: Theme.fontSize * 2
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    objectName: "product_name"
                    Layout.fillWidth: true
                    text: row.plan.product_name ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Text {
                    objectName: "product_activedays"
                    Layout.fillWidth: true
                    text: row.plan.product_activedays ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                }
            }
            Text {
                objectName: "product_price"
                text: row.plan.product_price ?? ""
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.weight: Font.Bold
                color: Theme.text
            }
            Icon {
                objectName: "checkmarkSelected"
                visible: row.plan.checkmarkSelected ?? false
                glyph: Icons.check
                color: Theme.accent
                font.pixelSize: Theme.fontLarge
            }
            Text {
                // A tappable caption, as wide as a finger at least.
                objectName: "btnSubscribe"
                visible: row.plan.btnSubscribeShown ?? false
                text: row.plan.btnSubscribeLabel ?? ""
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                font.weight: Font.DemiBold
                color: Theme.accent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.preferredHeight: Theme.minimumTouch
                Layout.minimumWidth: Theme.minimumTouch
                MouseArea {
                    anchors.fill: parent
                    onClicked: row.subscribeClicked()
                }
            }
        }
    }
}
