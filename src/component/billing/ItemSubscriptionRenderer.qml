import QtQuick
import QtQuick.Layouts
import ui

// A plan as a card of the plan picker: name, price and validity; the chosen card is outlined in the accent with a
// mark in its corner.
ListRow {
    id: row

    // What the card shows, from the screen: `name`, `price`, `validity`.
    property var card: ({})

    // One card above the other, each a row with the price at its end, rather than side by side.
    property bool stacked: false
    property int rowHeight: implicitHeight

    objectName: "plan" + index
    // Up to three cards share the width; more scroll sideways.
    width: !ListView.view ? implicitWidth
         : stacked ? ListView.view.width
         : Math.max(Theme.touchTarget * 3, ListView.view.width / Math.max(1, Math.min(3, ListView.view.count)))
    height: !ListView.view ? implicitHeight : stacked ? rowHeight : ListView.view.height

    Rectangle {
        id: plate
        anchors { fill: parent; margins: Theme.spacingSmall }
        radius: Theme.radius
        color: row.state === "selected" ? Qt.tint(Theme.surface, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16))
                                        : row.state === "hovered" ? Theme.surfaceRaised : Theme.surface
        border.width: row.state === "selected" ? 2 : 1
        border.color: row.state === "selected" ? Theme.accent : Theme.stroke

        GridLayout {
            anchors { fill: parent; margins: Theme.spacingLarge; rightMargin: row.stacked ? mark.width + 2 * Theme.spacing : Theme.spacingLarge }
            columns: row.stacked ? 2 : 1
            rowSpacing: Theme.spacingSmall
            columnSpacing: Theme.spacingLarge

            Text {
                Layout.fillWidth: true
                Layout.rightMargin: row.stacked ? 0 : mark.width
                text: row.card.name ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Text {
                Layout.fillWidth: !row.stacked
                Layout.rowSpan: row.stacked ? 2 : 1
                Layout.alignment: row.stacked ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignLeft
                text: row.card.price ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontLarge
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(Theme.fontTitle * (row.stacked ? 1.2 : 1.5))
                font.weight: Font.Bold
                color: row.state === "selected" ? Theme.accent : Theme.text
            }
            Text {
                Layout.fillWidth: true
                text: row.card.validity ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: row.stacked ? 1 : 2
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: Theme.textSecondary
            }
            Item {
                visible: !row.stacked
                Layout.fillHeight: true
            }
        }

        Rectangle {
            id: mark
            visible: row.state === "selected"
            anchors { right: parent.right; margins: Theme.spacing }
            anchors.top: row.stacked ? undefined : parent.top
            anchors.verticalCenter: row.stacked ? parent.verticalCenter : undefined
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
