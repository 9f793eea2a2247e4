import QtQuick
import ui

// A content category: its label; the chosen one red on a dark plate.
ListRow {
    id: row

    /// Whether the categories run as a row, where the label sets the width.
    property bool across: false

    width: across ? label.implicitWidth + Theme.spacingLarge + Theme.spacingSmall
                  : ListView.view ? ListView.view.width : implicitWidth

    states: [
        State { name: "normal" },
        State { name: "hovered" },
        State { name: "selected"; PropertyChanges { label.color: "#FF0000"; plate.opacity: 0.3 } }
    ]

    Rectangle {
        id: plate
        anchors.fill: parent
        color: "black"
        opacity: 0
    }
    Text {
        id: label
        anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingSmall }
        text: row.item.category_name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        color: Theme.text
    }
}
