import QtQuick
import QtQuick.Templates as T
import ui

// The key look of the on-screen keyboards: a plate with a gradient, and the key's picture and caption, at least
// 80 by 60. A key held down turns red; a disabled one fades, its caption and picture at half strength.
T.AbstractButton {
    id: key

    required property Button control
    property string glyph
    // The keys that end or send the typing.
    property bool strong: false
    readonly property color base: strong ? Theme.accent : control.selected ? Theme.textSecondary : "#3a4150"

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    opacity: control.visible ? 1 : 0
    enabled: control.enabled && control.visible
    focusPolicy: Qt.NoFocus
    text: control.label
    Accessible.name: text
    implicitWidth: 80
    implicitHeight: 60
    onClicked: control.click()

    // What the states change: the first colour of the plate's gradient, and the strength of picture and caption.
    property color topColor: base
    property real faceOpacity: 1
    readonly property color inkColor: control.selected && !strong ? Theme.background : Theme.text

    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [
        State {
            name: "disabled"
            PropertyChanges { key.topColor: Qt.rgba(key.base.r, key.base.g, key.base.b, 0.3); key.faceOpacity: 0.5 }
        },
        State { name: "down"; PropertyChanges { key.topColor: Qt.rgba(1, 0, 0, 0.7) } },
        State { name: "over"; PropertyChanges { key.topColor: Qt.rgba(key.base.r, key.base.g, key.base.b, 0.7) } },
        State { name: "up" }
    ]

    background: Item {
        Rectangle {
            anchors { fill: parent; margins: 3 }
            radius: Theme.radiusSmall
            border.color: Theme.stroke
            gradient: Gradient {
                GradientStop { position: 0; color: key.topColor }
                GradientStop { position: 1; color: Qt.darker(key.base, 1.35) }
            }
        }
    }

    contentItem: Item {
        opacity: key.faceOpacity
        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingSmall
            Icon {
                glyph: key.glyph
                visible: key.glyph !== ""
                height: parent.height
                font.pixelSize: Theme.fontLarge + 4
                color: key.inkColor
            }
            Text {
                text: key.text
                visible: text !== ""
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: key.text.length > 2 ? Theme.fontSize : Theme.fontLarge
                color: key.inkColor
                elide: Text.ElideRight
                // The picture takes its room first, so the caption stays on the plate.
                width: Math.min(implicitWidth, key.width - 12
                                - (key.glyph !== "" ? parent.children[0].width + parent.spacing : 0))
            }
        }
    }
}
