import QtQuick
import ui

// One entry of the user menu: its title over a thin line, with no background of its own. The title turns pure red
// while the entry is selected.
Item {
    id: row

    required property int index
    required property var item

    objectName: "menuItem" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(Theme.minimumTouch + Theme.spacing, title.implicitHeight + 2 * Theme.spacingLarge)

    state: ListView.isCurrentItem ? "selected" : hover.hovered ? "hovered" : "normal"
    states: [
        State { name: "normal" },
        State { name: "hovered" },
        State { name: "selected"; PropertyChanges { title.color: "#ff0000"; chevron.color: "#ff0000" } }
    ]

    HoverHandler { id: hover }

    Text {
        id: title
        anchors { left: parent.left; right: chevron.left; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        text: row.item.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        color: Theme.text
    }
    Icon {
        id: chevron
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        glyph: Icons.next
        color: Theme.textSecondary
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.stroke
    }
}
