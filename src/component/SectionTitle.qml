import QtQuick
import ui

// The heading of a section of a detail page.
Text {
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontLarge
    font.weight: Font.DemiBold
    color: Theme.text
    elide: Text.ElideRight
}
