import QtQuick
import ui

// The toolbar toggle look with the icon of a camera.
ToolbarButtonSkin {
    glyph: Icons.videocam
}
