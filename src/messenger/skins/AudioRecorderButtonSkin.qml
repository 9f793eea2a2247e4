import QtQuick
import ui

// The recorder's buttons: a gradient rectangle with the button's picture and caption over it.
Item {
    id: skin

    required property Button control
    property string glyph
    property color tint: Theme.accent

    objectName: control.objectName
    visible: control.visible
    implicitWidth: Math.max(Theme.minimumTouch * 2, content.implicitWidth + 2 * Theme.spacingLarge)
    implicitHeight: Math.max(Theme.minimumTouch, content.implicitHeight + 2 * Theme.spacing)
    state: !control.enabled ? "disabled" : tap.pressed ? "down" : hover.hovered ? "over" : "up"
    states: [
        State { name: "disabled"; PropertyChanges { first.color: Qt.rgba(skin.tint.r, skin.tint.g, skin.tint.b, 0.3); content.opacity: 0.5 } },
        State { name: "down"; PropertyChanges { first.color: Qt.rgba(skin.tint.r, skin.tint.g, skin.tint.b, 0.7) } },
        State { name: "over"; PropertyChanges { first.color: Qt.rgba(skin.tint.r, skin.tint.g, skin.tint.b, 0.7) } },
        State { name: "up" }
    ]

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { id: first; position: 0; color: skin.tint }
            GradientStop { position: 1; color: Qt.darker(skin.tint, 1.6) }
        }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.spacing
        Icon {
            id: iconDisplay
            anchors.verticalCenter: parent.verticalCenter
            glyph: skin.glyph
            color: Theme.onAccent
        }
        Text {
            id: labelDisplay
            anchors.verticalCenter: parent.verticalCenter
            text: skin.control.label
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            color: Theme.onAccent
        }
    }
    HoverHandler { id: hover }
    TapHandler {
        id: tap
        enabled: skin.control.enabled
        onTapped: skin.control.click()
    }
}
