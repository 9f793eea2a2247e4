import QtQuick
import ui

// The base of a row renderer for ListLook: it gets its `index` and `item` and is in one of the states "normal",
// "hovered" and "selected", the only marks of selection; a renderer adds its own looks for them, and may add
// states of its own.
Item {
    id: row

    required property int index
    required property var item
    readonly property bool selected: ListView.isCurrentItem

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Theme.touchTarget
    state: selected ? "selected" : hover.hovered ? "hovered" : "normal"

    HoverHandler {
        id: hover
    }
}
