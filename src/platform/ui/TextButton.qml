import QtQuick
import QtQuick.Templates as T
import ui

// A button with a caption and an optional icon, in one of three kinds: "filled" (the accent, for the main action),
// "tonal" (a raised surface, for the others) and "link" (the caption alone, a tappable text). Buttons are at least
// 100 wide, links as wide as a finger.
T.AbstractButton {
    id: look

    required property Button control
    property string kind: "filled"
    property string glyph

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    opacity: control.visible ? 1 : 0
    enabled: control.enabled && control.visible
    focusPolicy: Qt.NoFocus
    text: control.label
    Accessible.name: control.label
    implicitWidth: Math.max(kind === "link" ? Theme.minimumTouch : 100,
                            captionWidth.advanceWidth + glyphWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(30, Theme.minimumTouch, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: kind === "link" ? Theme.spacing : Theme.spacingLarge + Theme.spacing
    rightPadding: leftPadding
    topPadding: Theme.spacing
    bottomPadding: Theme.spacing
    onClicked: control.click()

    readonly property real glyphWidth: glyph !== "" ? Theme.fontLarge + Theme.spacing : 0

    TextMetrics {
        id: captionWidth
        text: look.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        font.weight: Font.DemiBold
    }

    // What the states change; the plate and the caption follow.
    property real fillOpacity: 0.75
    property color captionColor: kind === "link" ? Theme.accent : Theme.text

    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [
        State { name: "disabled"; PropertyChanges { look.fillOpacity: 0.3; look.captionColor: Theme.textDisabled } },
        State { name: "down"; PropertyChanges { look.fillOpacity: 0.9 } },
        State { name: "over"; PropertyChanges { look.fillOpacity: 0.9 } },
        State { name: "up" }
    ]

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "transparent"
            border.color: look.kind === "tonal" ? Theme.stroke : "transparent"
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            visible: look.kind !== "link"
            opacity: look.fillOpacity
            color: look.kind === "filled" ? Theme.accent : Theme.surfaceRaised
        }
    }

    // The caption stands in the middle of a button that is wider than it.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Row {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Theme.spacing
            Icon {
                glyph: look.glyph
                visible: look.glyph !== ""
                height: parent.height
                font.pixelSize: Theme.fontLarge
                color: look.captionColor
            }
            Text {
                text: look.text
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                font.weight: Font.DemiBold
                font.underline: look.kind === "link" && look.hovered
                color: look.captionColor
                elide: Text.ElideRight
                width: Math.min(implicitWidth, look.availableWidth - look.glyphWidth)
            }
        }
    }
}
