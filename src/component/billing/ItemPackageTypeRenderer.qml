import QtQuick
import QtQuick.Layouts
import ui

// A channel package: its number, name, price and description; once selected also its channels and Buy.
ListRow {
    id: row

    // What the row shows, from the view (see PackageList::packageRow).
    property var pack: ({})
    signal buyClicked()

    objectName: "package" + index
    implicitHeight: content.implicitHeight + 2 * Theme.spacing + Theme.spacingSmall

    Rectangle {
        anchors { fill: parent; topMargin: Theme.spacingSmall / 2; bottomMargin: Theme.spacingSmall / 2 }
        radius: Theme.radiusSmall
        color: row.state === "selected" ? Theme.surfaceRaised : row.state === "hovered" ? Theme.surfaceRaised
                                                                                      : Theme.surface
        border.color: row.state === "selected" ? Theme.accent : "transparent"

        ColumnLayout {
            id: content
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                      leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
            spacing: Theme.spacingSmall

            RowLayout {
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.minimumTouch - Theme.spacing
                spacing: Theme.spacingLarge
                Text {
                    objectName: "rowNumber"
                    text: row.pack.rowNumber ?? ""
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
                        objectName: "package_name"
                        Layout.fillWidth: true
                        text: row.pack.package_name ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSize
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                    Text {
                        objectName: "package_desc"
                        Layout.fillWidth: true
                        text: row.pack.package_desc ?? ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textSecondary
                    }
                }
                Text {
                    objectName: "package_rate"
                    text: row.pack.package_rate ?? ""
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.Bold
                    color: Theme.text
                }
            }
            RowLayout {
                visible: row.state === "selected"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.fontSize * 2 + Theme.spacingLarge
                spacing: Theme.spacingLarge
                Text {
                    objectName: "channelList"
                    Layout.fillWidth: true
                    text: row.pack.channelList ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    color: Theme.text
                }
                // A row's own button: the row's controls are not the view's.
                Rectangle {
                    objectName: "btnBuy"
                    enabled: row.pack.btnBuyEnabled ?? false
                    implicitWidth: Math.max(100, caption.implicitWidth + 2 * Theme.spacingLarge)
                    implicitHeight: Theme.minimumTouch
                    radius: height / 2
                    color: Theme.accent
                    opacity: enabled ? (tap.pressed ? 0.9 : 0.75) : 0.3
                    Text {
                        id: caption
                        anchors.centerIn: parent
                        text: qsTrId("billing_buy")
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSize
                        font.weight: Font.DemiBold
                        color: parent.enabled ? Theme.onAccent : Theme.textDisabled
                    }
                    MouseArea {
                        id: tap
                        anchors.fill: parent
                        onClicked: row.buyClicked()
                    }
                }
            }
        }
    }
}
