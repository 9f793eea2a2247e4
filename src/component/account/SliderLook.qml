import QtQuick
import QtQuick.Controls.Basic as Basic
import ui
import component

// The look of a Slider: a track in the accent colour up to a round handle that a finger can take.
Basic.Slider {
    id: look

    required property Slider control

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    opacity: control.visible ? 1 : 0
    enabled: control.enabled && control.visible
    from: control.from
    to: control.to
    stepSize: control.stepSize
    value: control.value
    focusPolicy: Qt.NoFocus
    implicitHeight: Theme.minimumTouch
    onMoved: control.move(value)

    background: Rectangle {
        x: look.leftPadding
        y: look.topPadding + look.availableHeight / 2 - height / 2
        width: look.availableWidth
        height: 4
        radius: 2
        color: Theme.surfaceRaised
        Rectangle {
            width: look.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }
    handle: Rectangle {
        x: look.leftPadding + look.visualPosition * (look.availableWidth - width)
        y: look.topPadding + look.availableHeight / 2 - height / 2
        width: Theme.fontLarge
        height: width
        radius: width / 2
        color: look.pressed ? Theme.accentPressed : Theme.text
        border.color: Theme.accent
        border.width: 2
    }
}
