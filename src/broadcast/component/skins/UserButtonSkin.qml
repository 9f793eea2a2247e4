import QtQuick
import ui

// The toolbar toggle look with the icon of a user.
ToolbarButtonSkin {
    glyph: Icons.person
}
