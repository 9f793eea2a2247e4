import QtQuick
import ui

// A round icon action inside a row, which calls an operation of the screen with that row.
Rectangle {
    id: action

    property string glyph
    signal tapped()

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    radius: width / 2
    color: tap.pressed ? Theme.accentPressed : Theme.accent

    Icon {
        anchors.centerIn: parent
        glyph: action.glyph
        color: Theme.onAccent
    }
    TapHandler {
        id: tap
        onTapped: action.tapped()
    }
}
