import QtQuick
import ui

// The text of a Label, always as plain text: outside texts never become markup.
Text {
    required property Label control

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    opacity: control.visible ? 1 : 0
    text: control.text
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSize
    color: Theme.text
}
