import QtQuick
import QtQuick.Templates as T
import ui

// The strokes are made on first use, inside components that reach the look by its id.
// qmllint disable unqualified

// The look of the control bar's toggles: layers from back to front (shadow, fill, lowlight, highlight, the
// strokes of the states that show them, border, label, picture), each state told by opacities and strokes.
T.AbstractButton {
    id: look

    required property Button control
    // The picture: a glyph of the icon font.
    property string picture
    // The button's corner-radius style.
    property real cornerRadius: Math.min(width, height) / 2
    // What the layers have outside any state.
    readonly property real baseGradientOpacity: 0.45
    property real gradientOpacity: baseGradientOpacity
    // The pressed and highlight strokes are made the first time a state shows them, then kept.
    property bool highlightStrokeShown: true
    property bool downStrokesShown: false
    property bool highlightStrokeMade: false
    property bool downStrokesMade: false
    // The tint of the button's base colour; the label part is left untinted.
    property color tint: Theme.accent

    objectName: control.objectName
    visible: control.visible
    enabled: control.enabled
    focusPolicy: Qt.NoFocus
    implicitWidth: Math.max(21, Theme.touchTarget)
    implicitHeight: Math.max(21, Theme.touchTarget)
    Accessible.name: control.label
    onClicked: control.click()

    onHighlightStrokeShownChanged: if (highlightStrokeShown) highlightStrokeMade = true
    onDownStrokesShownChanged: if (downStrokesShown) downStrokesMade = true
    Component.onCompleted: highlightStrokeMade = highlightStrokeShown

    state: {
        const selected = control.selected
        if (!enabled) return selected ? "disabledAndSelected" : "disabled"
        if (down) return selected ? "downAndSelected" : "down"
        if (hovered) return selected ? "overAndSelected" : "over"
        return selected ? "upAndSelected" : "up"
    }
    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { look.gradientOpacity: 0.7 } },
        State {
            name: "down"
            PropertyChanges { look.gradientOpacity: 0.7; look.highlightStrokeShown: false; look.downStrokesShown: true }
        },
        State { name: "disabled"; PropertyChanges { look.gradientOpacity: 0.3; look.opacity: 0.5 } },
        State { name: "upAndSelected"; PropertyChanges { look.gradientOpacity: 0.7; look.downStrokesShown: true } },
        State { name: "overAndSelected"; PropertyChanges { look.gradientOpacity: 0.7; look.downStrokesShown: true } },
        State {
            name: "downAndSelected"
            PropertyChanges { look.gradientOpacity: 0.7; look.highlightStrokeShown: false; look.downStrokesShown: true }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { look.gradientOpacity: 0.7; look.opacity: 0.5; look.downStrokesShown: true }
        }
    ]

    background: Item {
        Rectangle {
            objectName: "shadow"
            anchors.fill: parent
            anchors.topMargin: 2
            radius: look.cornerRadius
            color: "#66000000"
        }
        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            radius: look.cornerRadius
            gradient: Gradient {
                GradientStop {
                    objectName: "gradientStop"
                    position: 0
                    color: Qt.rgba(look.tint.r, look.tint.g, look.tint.b, look.gradientOpacity)
                }
                GradientStop { position: 1; color: Qt.rgba(0.08, 0.09, 0.11, 0.75) }
            }
        }
        Rectangle {
            objectName: "lowlight"
            anchors { fill: parent; topMargin: parent.height / 2 }
            radius: look.cornerRadius
            color: "#22000000"
        }
        Rectangle {
            objectName: "highlight"
            anchors { fill: parent; bottomMargin: parent.height / 2 }
            radius: look.cornerRadius
            color: "#14ffffff"
        }
        Loader {
            anchors.fill: parent
            active: look.highlightStrokeMade
            visible: look.highlightStrokeShown
            sourceComponent: Rectangle {
                objectName: "highlightStroke"
                radius: look.cornerRadius
                color: "transparent"
                border.color: "#40ffffff"
                border.width: 1
            }
        }
        Loader {
            anchors.fill: parent
            active: look.downStrokesMade
            visible: look.downStrokesShown
            sourceComponent: Item {
                Rectangle {
                    objectName: "hldownstroke1"
                    anchors.fill: parent
                    radius: look.cornerRadius
                    color: "transparent"
                    border.color: look.tint
                    border.width: 2
                }
                Rectangle {
                    objectName: "hldownstroke2"
                    anchors { fill: parent; margins: 3 }
                    radius: Math.max(0, look.cornerRadius - 3)
                    color: "transparent"
                    border.color: "#60ffffff"
                    border.width: 1
                }
            }
        }
        Rectangle {
            objectName: "border"
            anchors.fill: parent
            radius: look.cornerRadius
            color: "transparent"
            border.color: Theme.stroke
            border.width: 1
        }
    }

    contentItem: Item {
        Text {
            objectName: "labelDisplay"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            visible: text !== ""
            text: look.control.label
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.text
        }
        Icon {
            objectName: "picture"
            anchors.centerIn: parent
            glyph: look.picture
            color: look.control.selected ? Theme.onAccent : Theme.text
        }
    }
}
