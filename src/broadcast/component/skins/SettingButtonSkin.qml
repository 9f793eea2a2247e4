import QtQuick
import ui

// The toolbar toggle look with the icon of settings.
ToolbarButtonSkin {
    glyph: Icons.settings
}
