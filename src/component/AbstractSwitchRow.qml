import QtQuick
import QtQuick.Templates as T
import ui

// A tappable label with a switch drawn beside its caption: the panel's automatic-resolution switch.
T.AbstractButton {
    id: look

    required property Button control
    property bool on

    objectName: control.objectName
    visible: control.visible
    enabled: control.enabled
    focusPolicy: Qt.NoFocus
    implicitHeight: Theme.minimumTouch
    onClicked: control.click()

    contentItem: Item {
        Text {
            anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
            text: qsTrId("autoresolution")
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSize
            color: Theme.text
        }
        Rectangle {
            objectName: "autoSwitch"
            anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
            width: 44
            height: 24
            radius: 12
            color: look.on ? Theme.accent : Theme.surfaceRaised
            border.color: Theme.stroke
            Rectangle {
                x: look.on ? parent.width - width - 3 : 3
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                radius: 9
                color: "white"
                Behavior on x { NumberAnimation { duration: Theme.fast } }
            }
        }
    }
}
