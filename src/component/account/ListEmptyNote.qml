import QtQuick
import ui

// What a list page shows while its list is empty.
Column {
    id: note

    required property Label control
    property string glyph: Icons.list
    property string text

    objectName: control.objectName
    visible: control.visible
    spacing: Theme.spacing

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        glyph: note.glyph
        font.pixelSize: 2 * Theme.glyphSize
        color: Theme.textDisabled
    }
    Text {
        width: note.width
        horizontalAlignment: Text.AlignHCenter
        text: note.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        color: Theme.textSecondary
    }
}
