import QtQuick
import ui

// A text field on a raised plate with its prompt while empty. An editable one takes the platform's own input; one
// that only shows a choice reports taps instead.
Rectangle {
    id: look

    required property TextField control
    property bool editable: true

    implicitHeight: Theme.touchTarget
    radius: Theme.radiusSmall
    color: Theme.surfaceRaised
    border.color: line.activeFocus ? Theme.accent : Theme.stroke

    TextLine {
        id: line
        control: look.control
        objectName: look.editable ? look.control.objectName : ""
        visible: look.editable
        anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
    }
    Text {
        anchors.fill: line
        verticalAlignment: Text.AlignVCenter
        visible: !look.editable || line.text === ""
        text: look.control.text !== "" ? look.control.text : look.control.prompt
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        color: look.control.text !== "" ? Theme.text : Theme.textDisabled
    }
    MouseArea {
        objectName: look.editable ? "" : look.control.objectName
        anchors.fill: parent
        enabled: !look.editable
        visible: !look.editable
        onClicked: look.control.activate()
    }
}
