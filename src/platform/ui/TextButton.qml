import QtQuick
import QtQuick.Templates as T
import ui

// A button with a caption and an optional icon, in one of three kinds: "filled" (the accent, for the main action),
// "tonal" (a raised surface, for the others) and "link" (the caption alone, a tappable text).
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
    implicitWidth: Math.max(100, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(30, Theme.minimumTouch, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: kind === "link" ? Theme.spacing : Theme.spacingLarge + Theme.spacing
    rightPadding: leftPadding
    topPadding: Theme.spacing
    bottomPadding: Theme.spacing
    onClicked: control.click()

    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [
        State { name: "disabled"; PropertyChanges { fill.opacity: 0.3; caption.color: Theme.textDisabled } },
        State { name: "down"; PropertyChanges { fill.opacity: 0.9 } },
        State { name: "over"; PropertyChanges { fill.opacity: 0.9 } },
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
            id: fill
            anchors.fill: parent
            radius: height / 2
            visible: look.kind !== "link"
            opacity: 0.75
            color: look.kind === "filled" ? Theme.accent : Theme.surfaceRaised
        }
    }

    contentItem: Row {
        spacing: Theme.spacing
        Icon {
            glyph: look.glyph
            visible: look.glyph !== ""
            height: caption.height
            font.pixelSize: Theme.fontLarge
        }
        Text {
            id: caption
            text: look.text
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSize
            font.weight: Font.DemiBold
            font.underline: look.kind === "link" && look.hovered
            color: look.kind === "link" ? Theme.accent : Theme.text
            elide: Text.ElideRight
            width: Math.min(implicitWidth, look.availableWidth - (look.glyph !== "" ? Theme.fontLarge + Theme.spacing : 0))
        }
    }
}
