import QtQuick
import ui

// What the choice dialogs lay over the main view: a dim backdrop that takes every press, a page in the middle
// and a close picture at its corner.
Item {
    id: frame

    required property Button closeControl
    default property alias content: holder.data

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.3
    }
    MouseArea {
        anchors.fill: parent
    }
    Item {
        id: holder
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 32 * Theme.fontSize)
        height: Math.min(parent.height - 2 * Theme.spacingLarge, 19 * Theme.fontSize)
    }
    IconButton {
        anchors { right: holder.right; top: holder.top; margins: Theme.spacing }
        control: frame.closeControl
        glyph: Icons.close
        backed: false
    }
}
