import QtQuick
import ui

// A broadcast: its picture, title and status line; chosen, the play picture.
ItemActionRow {
    objectName: "content" + index
    title: item ? item.title : ""
    actionGlyph: Icons.play
    actionName: "btnPlay"
}
