import QtQuick
import QtQuick.Layouts
import ui

// A row of a single-choice list: its label, a mark after it on the selected row, and a separator below.
ListRow {
    id: row
    objectName: "row" + index

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.spacingLarge
            Layout.rightMargin: Theme.spacingLarge
            spacing: Theme.spacing
            Text {
                objectName: "label"
                Layout.fillWidth: true
                text: row.item ? row.item.label : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                font.weight: row.state === "selected" ? Font.DemiBold : Font.Normal
                color: Theme.text
            }
            Icon {
                objectName: "mark"
                visible: row.state === "selected"
                glyph: Icons.check
                color: Theme.accent
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.stroke
        }
    }
}
