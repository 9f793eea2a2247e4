import QtQuick
import ui

// A faint icon over a short line, shown while `shownBy` is (by default the label itself).
Column {
    id: note

    required property Label control
    property Control shownBy: control
    property string glyph

    visible: shownBy.visible
    spacing: Theme.spacing

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        glyph: note.glyph
        font.pixelSize: Theme.glyphSize * 2
        color: Theme.textDisabled
    }
    LabelLook {
        control: note.control
        width: parent.width
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textSecondary
    }
}
