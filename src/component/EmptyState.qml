import QtQuick
import ui

// What a panel shows while it has nothing to list: a faint icon over a short line.
Column {
    property bool shown: true
    property string glyph
    property alias text: caption.text

    visible: shown
    spacing: Theme.spacing

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        glyph: parent.glyph
        font.pixelSize: Theme.glyphSize * 2
        color: Theme.textDisabled
    }
    Text {
        id: caption
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        color: Theme.textSecondary
    }
}
