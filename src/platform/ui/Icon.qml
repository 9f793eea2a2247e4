import QtQuick
import ui

// An icon of the Material font, by its name in Icons.
Text {
    property string glyph

    text: glyph
    textFormat: Text.PlainText
    font.family: Theme.iconFamily
    font.pixelSize: Theme.glyphSize
    color: Theme.text
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
