import QtQuick
import ui

// A tab of a tab row: its header at 0.3 opacity, the chosen one at 0.6 with a red caption.
ListRow {
    id: row

    property string caption
    property real tabWidth: 100

    width: tabWidth
    implicitHeight: Theme.touchTarget

    Rectangle {
        id: tabHeader
        objectName: "tabHeader"
        anchors { fill: parent; margins: 1 }
        radius: Theme.radiusSmall
        color: Theme.surfaceRaised
        opacity: row.state === "selected" ? 0.6 : 0.3
    }
    Text {
        objectName: "categoryName"
        anchors { fill: parent; margins: Theme.spacingSmall }
        text: row.caption
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        font.weight: row.state === "selected" ? Font.DemiBold : Font.Normal
        color: row.state === "selected" ? "#FF0000" : Theme.text
    }
}
