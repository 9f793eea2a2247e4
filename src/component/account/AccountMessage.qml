import QtQuick
import QtQuick.Layouts
import ui

// The feedback line of an account form: a tinted strip that shows while it has something to say.
Rectangle {
    id: strip

    required property Label control

    objectName: control.objectName + "Strip"
    Layout.fillWidth: true
    visible: (control.visible || control.includeInLayout) && control.text !== ""
    opacity: control.visible ? 1 : 0
    implicitHeight: line.implicitHeight + 2 * Theme.spacing
    radius: Theme.radiusSmall
    color: Qt.rgba(1, 1, 1, 0.07)
    border.color: Theme.stroke

    LabelLook {
        id: line
        control: strip.control
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  margins: Theme.spacing + Theme.spacingSmall }
        color: Theme.text
    }
}
