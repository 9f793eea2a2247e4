import QtQuick
import ui

// A row of a single-choice list: its label, a mark after it on the selected row, and a separator below. Anchored,
// not laid out, so that a reused row puts its mark at the end whatever row it showed before.
ListRow {
    id: row
    objectName: "row" + index

    Text {
        objectName: "label"
        anchors {
            left: parent.left
            right: mark.visible ? mark.left : parent.right
            verticalCenter: parent.verticalCenter
            leftMargin: Theme.spacingLarge
            rightMargin: mark.visible ? Theme.spacing : Theme.spacingLarge
        }
        text: row.item ? row.item.label : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        font.weight: row.state === "selected" ? Font.DemiBold : Font.Normal
        color: Theme.text
    }
    Icon {
        id: mark
        objectName: "mark"
        anchors { right: parent.right; rightMargin: Theme.spacingLarge; verticalCenter: parent.verticalCenter }
        visible: row.state === "selected"
        glyph: Icons.check
        color: Theme.accent
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.stroke
    }
}
