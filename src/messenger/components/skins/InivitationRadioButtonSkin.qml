import QtQuick
import ui

// The two radio buttons of the invitation state: a round box with a dot while selected, over a dark back.
Item {
    id: skin

    required property Button control
    readonly property bool pressed: tap.pressed

    objectName: control.objectName
    visible: control.visible
    implicitWidth: row.implicitWidth + 2 * Theme.spacing
    implicitHeight: Theme.minimumTouch
    state: {
        const base = !control.enabled ? "disabled" : pressed ? "down" : hover.hovered ? "over" : "up"
        return control.selected ? base + "AndSelected" : base
    }
    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { box.border.color: Theme.text } },
        State { name: "down"; PropertyChanges { box.color: Theme.surfaceRaised } },
        State { name: "disabled"; PropertyChanges { skin.opacity: 0.5 } },
        State { name: "upAndSelected"; PropertyChanges { dot.visible: true; labelBack.opacity: 0.5 } },
        State { name: "overAndSelected"; PropertyChanges { dot.visible: true; labelBack.opacity: 0.5; box.border.color: Theme.text } },
        State { name: "downAndSelected"; PropertyChanges { dot.visible: true; labelBack.opacity: 0.5; box.color: Theme.surfaceRaised } },
        State { name: "disabledAndSelected"; PropertyChanges { dot.visible: true; labelBack.opacity: 0.5; skin.opacity: 0.5 } }
    ]

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: "black"
        opacity: 0.3
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spacing
        Rectangle {
            id: box
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.fontLarge
            height: width
            radius: width / 2
            color: "transparent"
            border.color: Theme.textSecondary
            border.width: 2
            Rectangle {
                id: dot
                anchors.centerIn: parent
                visible: false
                width: parent.width / 2
                height: width
                radius: width / 2
                color: Theme.accent
            }
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: caption.implicitWidth + Theme.spacing
            implicitHeight: caption.implicitHeight
            Rectangle {
                id: labelBack
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: Theme.surfaceRaised
                opacity: 0
            }
            Text {
                id: caption
                anchors.centerIn: parent
                text: skin.control.label
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: Theme.text
            }
        }
    }
    HoverHandler { id: hover }
    TapHandler {
        id: tap
        enabled: skin.control.enabled
        onTapped: skin.control.click()
    }
}
