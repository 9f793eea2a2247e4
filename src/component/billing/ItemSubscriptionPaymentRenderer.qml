import QtQuick
import QtQuick.Layouts
import ui

// A payment provider: its name above the company behind it; the chosen one is marked.
ListRow {
    id: row

    // What the row shows, from the screen: `name` and `company`.
    property var provider: ({})

    objectName: "provider" + index
    implicitHeight: Math.max(Theme.touchTarget, lines.implicitHeight + 2 * Theme.spacing) + Theme.spacingSmall

    Rectangle {
        anchors { fill: parent; topMargin: Theme.spacingSmall / 2; bottomMargin: Theme.spacingSmall / 2 }
        radius: Theme.radiusSmall
        color: row.state === "selected" ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16)
                                        : row.state === "hovered" ? Theme.surfaceRaised : Theme.surface
        border.color: row.state === "selected" ? Theme.accent : "transparent"

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
            spacing: Theme.spacingLarge

            Icon {
                glyph: Icons.lock
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLarge
            }
            ColumnLayout {
                id: lines
                Layout.fillWidth: true
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    text: row.provider.name ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Text {
                    Layout.fillWidth: true
                    text: row.provider.company ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                }
            }
            Icon {
                visible: row.state === "selected"
                glyph: Icons.check
                color: Theme.accent
                font.pixelSize: Theme.fontLarge
            }
        }
    }
}
