import QtQuick
import QtQuick.Layouts
import ui

// A plan as a card of the plan picker: name, price and validity; the chosen card is outlined in the accent with a
// mark in its corner.
ListRow {
    id: row

    // What the card shows, from the screen: `name`, `price`, `validity`.
    property var card: ({})

    objectName: "plan" + index
    // Up to three cards share the width; more scroll sideways.
    width: ListView.view ? Math.max(Theme.touchTarget * 3, ListView.view.width / Math.max(1, Math.min(3, ListView.view.count)))
                         : implicitWidth
    height: ListView.view ? ListView.view.height : implicitHeight

    Rectangle {
        id: plate
        anchors { fill: parent; margins: Theme.spacingSmall }
        radius: Theme.radius
        color: row.state === "selected" ? Qt.tint(Theme.surface, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16))
                                        : row.state === "hovered" ? Theme.surfaceRaised : Theme.surface
        border.width: row.state === "selected" ? 2 : 1
        border.color: row.state === "selected" ? Theme.accent : Theme.stroke

        ColumnLayout {
            anchors { fill: parent; margins: Theme.spacingLarge }
            spacing: Theme.spacingSmall

            Text {
                Layout.fillWidth: true
                Layout.rightMargin: mark.width
                text: row.card.name ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Text {
                Layout.fillWidth: true
                text: row.card.price ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontLarge
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(Theme.fontTitle * 1.5)
                font.weight: Font.Bold
                color: row.state === "selected" ? Theme.accent : Theme.text
            }
            Text {
                Layout.fillWidth: true
                text: row.card.validity ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: Theme.textSecondary
            }
            Item { Layout.fillHeight: true }
        }

        Rectangle {
            id: mark
            visible: row.state === "selected"
            anchors { top: parent.top; right: parent.right; margins: Theme.spacing }
            width: Theme.fontTitle + Theme.spacing
            height: width
            radius: width / 2
            color: Theme.accent
            Icon {
                anchors.centerIn: parent
                glyph: Icons.check
                font.pixelSize: Theme.fontLarge
                color: Theme.onAccent
            }
        }
    }
}
