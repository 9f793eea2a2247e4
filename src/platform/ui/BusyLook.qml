pragma ComponentBehavior: Bound

import QtQuick
import ui

// The busy indicator that a screen shows and hides through its control: a ring of dots that turns.
Item {
    id: look

    required property Control control

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    opacity: control.visible ? 1 : 0
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    Item {
        id: ring
        anchors.fill: parent

        Repeater {
            model: 8
            Rectangle {
                required property int index
                readonly property real angle: index * Math.PI / 4
                width: look.width / 7
                height: width
                radius: width / 2
                color: Theme.accent
                opacity: 0.25 + 0.75 * index / 7
                x: look.width / 2 + Math.cos(angle) * (look.width / 2 - width) - width / 2
                y: look.height / 2 + Math.sin(angle) * (look.height / 2 - width) - width / 2
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1200
            loops: Animation.Infinite
            running: look.visible && look.opacity > 0 && Theme.animated
        }
    }
}
