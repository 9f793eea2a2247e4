import QtQuick
import QtQuick.Templates as T
import ui
import component

// The seek bar's look: a track, a round thumb that turns pure blue while held, and a data tip above the thumb.
T.Slider {
    id: look

    required property SeekBar control

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    enabled: control.enabled && control.visible
    focusPolicy: Qt.NoFocus
    from: control.minimum
    to: Math.max(control.minimum, control.maximum)
    value: control.dragging ? value : control.value
    implicitHeight: Theme.minimumTouch
    implicitWidth: 200
    live: true
    onPressedChanged: pressed ? control.dragStart() : control.dragEnd(value)

    background: Rectangle {
        objectName: "track"
        x: look.leftPadding
        y: look.topPadding + (look.availableHeight - height) / 2
        width: look.availableWidth
        height: 4
        radius: 2
        color: Theme.stroke
        Rectangle {
            width: look.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }

    handle: Rectangle {
        objectName: "thumb"
        x: look.leftPadding + look.visualPosition * (look.availableWidth - width)
        y: look.topPadding + (look.availableHeight - height) / 2
        width: 22
        height: 22
        radius: 11
        gradient: Gradient {
            GradientStop { position: 0; color: look.pressed ? Qt.rgba(0, 0, 1, 1) : "#ffffff" }
            GradientStop { position: 1; color: "#c8ccd4" }
        }

        Rectangle {
            objectName: "dataTip"
            visible: look.pressed
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 - 34 - height
            width: Math.max(40, children[0].implicitWidth + 2 * Theme.spacingSmall)
            height: Math.max(24, children[0].implicitHeight + Theme.spacingSmall)
            radius: Theme.radiusSmall
            color: Theme.surfaceRaised
            Text {
                anchors.centerIn: parent
                text: look.control.formatFunction(look.value)
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                color: Theme.text
            }
        }
    }
}
