import QtQuick
import QtQuick.Layouts
import ui

// A payment type: its name, a mark once chosen, a rule under the row.
ListRow {
    id: row

    // The type's name, from the view.
    property string name

    objectName: "paymentType" + index

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        Text {
            Layout.fillWidth: true
            text: row.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSize
            color: row.state === "selected" ? Theme.accent : Theme.text
        }
        Icon {
            visible: row.state === "selected"
            glyph: Icons.check
            color: Theme.accent
            font.pixelSize: Theme.fontLarge
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.stroke
    }
}
