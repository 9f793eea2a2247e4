import QtQuick
import ui

// A text field on a raised plate that takes the platform's own input, with its prompt while empty. A read-only
// field reports taps instead.
Rectangle {
    id: look

    required property TextField control

    implicitHeight: Theme.touchTarget
    radius: Theme.radiusSmall
    color: Theme.surfaceRaised
    border.color: line.activeFocus ? Theme.accent : Theme.stroke

    TextLine {
        id: line
        control: look.control
        anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
    }
    Text {
        anchors.fill: line
        verticalAlignment: Text.AlignVCenter
        visible: line.text === ""
        text: look.control.prompt
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        color: Theme.textDisabled
    }
    TapHandler {
        enabled: look.control.readOnly
        onTapped: look.control.activate()
    }
}
