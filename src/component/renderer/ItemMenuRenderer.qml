import QtQuick
import ui

// One entry of the user menu: its title over a thin line, with no background of its own. The title turns pure red
// while the entry is selected. In a strip across, an entry is as wide as its title and as high as the strip.
Item {
    id: row

    required property int index
    required property var item
    // The list runs across, as a strip.
    property bool across: false

    objectName: "menuItem" + index
    implicitWidth: title.implicitWidth + (across ? 2 * Theme.spacing : chevron.width + Theme.spacing)
    width: ListView.view && !across ? ListView.view.width : implicitWidth
    height: across ? ListView.view.height : implicitHeight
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
        anchors {
            left: parent.left
            right: row.across ? parent.right : chevron.left
            leftMargin: row.across ? Theme.spacing : 0
            rightMargin: Theme.spacing
            verticalCenter: parent.verticalCenter
        }
        text: row.item.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        color: Theme.text
    }
    Icon {
        id: chevron
        visible: !row.across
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
