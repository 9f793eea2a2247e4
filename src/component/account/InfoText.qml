import QtQuick
import QtQuick.Layouts
import ui

// A paragraph of an information page.
Text {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    lineHeight: 1.2
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSize
    color: Theme.textSecondary
}
