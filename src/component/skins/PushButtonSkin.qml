import QtQuick
import QtQuick.Templates as T
import ui

// The look of the control bar's push buttons: a background with a gradient, and in front of it one content
// group holding the picture, the icon part and the label part.
T.AbstractButton {
    id: look

    required property Button control
    property string picture
    // The bar's main action wears the accent; a secondary one, such as stop, a quiet backing beside it.
    property bool primary: true
    readonly property real baseGradientOpacity: 0.85
    readonly property real baseContentOpacity: 1
    property real gradientOpacity: baseGradientOpacity
    property real contentOpacity: baseContentOpacity

    objectName: control.objectName
    visible: control.visible
    enabled: control.enabled
    focusPolicy: Qt.NoFocus
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    Accessible.name: control.label
    onClicked: control.click()

    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [
        State { name: "disabled"; PropertyChanges { look.gradientOpacity: 0.3; look.contentOpacity: 0.5 } },
        State { name: "down"; PropertyChanges { look.gradientOpacity: 0.7 } },
        State { name: "over"; PropertyChanges { look.gradientOpacity: 0.7 } },
        State { name: "up" }
    ]

    background: Rectangle {
        objectName: "background"
        radius: width / 2
        border.color: look.primary ? "transparent" : Theme.stroke
        gradient: Gradient {
            GradientStop {
                objectName: "gradientStop"
                position: 0
                color: look.primary ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, look.gradientOpacity)
                                    : Qt.rgba(Theme.surfaceRaised.r, Theme.surfaceRaised.g, Theme.surfaceRaised.b,
                                              look.gradientOpacity)
            }
            GradientStop {
                position: 1
                color: look.primary ? Qt.rgba(Theme.accentPressed.r, Theme.accentPressed.g, Theme.accentPressed.b, 0.9)
                                    : Qt.rgba(Theme.surfaceRaised.r, Theme.surfaceRaised.g, Theme.surfaceRaised.b, 0.9)
            }
        }
    }

    contentItem: Item {
        objectName: "content"
        opacity: look.contentOpacity
        Icon {
            objectName: "picture"
            anchors.centerIn: parent
            glyph: look.picture
            color: look.primary ? Theme.onAccent : Theme.text
        }
        Item { objectName: "iconDisplay" }
        Text {
            objectName: "labelDisplay"
            visible: text !== ""
            text: look.control.label
            textFormat: Text.PlainText
        }
    }
}
