import QtQuick
import ui

// The record button.
AudioRecorderButtonSkin {
    glyph: Icons.mic
    tint: Theme.error
}
