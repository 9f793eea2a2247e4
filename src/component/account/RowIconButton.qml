import QtQuick
import QtQuick.Templates as T
import ui

// A round icon button inside a list row, whose screen has no control for each row: the layout calls the
// screen's operation with the row.
T.AbstractButton {
    id: button

    property string glyph

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: width / 2
        color: button.down ? Theme.accentPressed : Theme.accent
    }
    contentItem: Icon {
        glyph: button.glyph
        color: Theme.onAccent
    }
}
