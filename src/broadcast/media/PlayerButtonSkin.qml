import QtQuick
import QtQuick.Templates as T
import ui

// The player's push buttons: a gradient plate with the icon; over and down dim the gradient's first colour to 0.7,
// disabled to 0.3 with the icon at half opacity.
T.AbstractButton {
    id: look

    required property Button control
    property string glyph

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    opacity: control.visible ? 1 : 0
    enabled: control.enabled && control.visible
    focusPolicy: Qt.NoFocus
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    Accessible.name: control.label
    onClicked: control.click()

    property real firstOpacity: 1
    property real contentOpacity: 1
    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { look.firstOpacity: 0.7 } },
        State { name: "down"; PropertyChanges { look.firstOpacity: 0.7 } },
        State { name: "disabled"; PropertyChanges { look.firstOpacity: 0.3; look.contentOpacity: 0.5 } }
    ]

    background: Rectangle {
        radius: Theme.radiusSmall
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Theme.surfaceRaised.r, Theme.surfaceRaised.g, Theme.surfaceRaised.b, look.firstOpacity) }
            GradientStop { position: 1; color: Theme.surface }
        }
        border.color: Theme.stroke
    }
    contentItem: Item {
        opacity: look.contentOpacity
        Icon {
            anchors.centerIn: parent
            glyph: look.glyph
            color: Theme.text
        }
    }
}
