import QtQuick
import ui

// The toolbar toggle look with the icon of a list.
ToolbarButtonSkin {
    glyph: Icons.list
}
