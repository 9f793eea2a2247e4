import QtQuick
import ui

// The stop button.
AudioRecorderButtonSkin {
    glyph: Icons.stop
    tint: Theme.accent
}
