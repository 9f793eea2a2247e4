import QtQuick
import ui

// A resolution of the player: its name over a separator, red when chosen; one that is not available is disabled.
ListRow {
    id: row

    objectName: "res" + index

    enabled: item ? item.available === 1 : false

    Text {
        anchors { fill: parent; leftMargin: Theme.spacing }
        verticalAlignment: Text.AlignVCenter
        objectName: "resName"
        text: row.item ? row.item.res_name : ""
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        color: !row.enabled ? Theme.textDisabled : row.state === "selected" ? "#FF0000" : Theme.text
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.stroke
    }
}
