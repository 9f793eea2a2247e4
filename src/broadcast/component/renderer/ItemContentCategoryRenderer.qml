import QtQuick
import ui

// A category of the broadcast dialog's list: its name over a separator, red when chosen.
ListRow {
    id: row

    Text {
        anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        verticalAlignment: Text.AlignVCenter
        text: row.item ? row.item.category_name : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        color: row.state === "selected" ? "#FF0000" : row.state === "hovered" ? Theme.accent : Theme.text
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.stroke
    }
}
