import QtQuick
import ui

// A friend: name, address and whether it is online; chosen, the call control.
ItemActionRow {
    glyph: Icons.person
    title: item ? item.display_name : ""
    status: item ? item.email + (item.status === 1 ? "  \u2022 online" : "") : ""
    actionGlyph: Icons.call
    actionName: "btnCall"
}
