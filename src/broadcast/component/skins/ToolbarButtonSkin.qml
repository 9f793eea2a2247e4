import QtQuick
import QtQuick.Templates as T
import ui

// The one look of the camera screen's toggles, which differ only in their icon. Layers, back to front: shadow,
// fill, lowlight, highlight, its stroke, two pressed-in strokes, border, the label and the icon. A selected toggle
// looks pressed in whatever the pointer does; a disabled one is drawn at half opacity.
T.AbstractButton {
    id: look

    required property Button control
    property string glyph
    property real cornerRadius: 2
    property color chrome: Theme.accent

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    enabled: control.enabled && control.visible
    checked: control.selected
    focusPolicy: Qt.NoFocus
    implicitWidth: Math.max(21, Theme.touchTarget)
    implicitHeight: Math.max(21, Theme.touchTarget)
    Accessible.name: control.label
    onClicked: control.click()

    property real fillOpacity: 0.45
    property bool showHighlight: true
    property bool pressedIn: false

    state: !enabled ? (checked ? "disabledAndSelected" : "disabled")
         : checked ? (down ? "downAndSelected" : hovered ? "overAndSelected" : "upAndSelected")
         : down ? "down" : hovered ? "over" : "up"
    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { look.fillOpacity: 0.7 } },
        State { name: "down"; PropertyChanges { look.fillOpacity: 0.7; look.showHighlight: false; look.pressedIn: true } },
        State { name: "disabled"; PropertyChanges { look.fillOpacity: 0.3; look.opacity: 0.5 } },
        State { name: "upAndSelected"; PropertyChanges { look.fillOpacity: 0.7; look.pressedIn: true } },
        State { name: "overAndSelected"; PropertyChanges { look.fillOpacity: 0.7; look.pressedIn: true } },
        State { name: "downAndSelected"; PropertyChanges { look.fillOpacity: 0.7; look.showHighlight: false; look.pressedIn: true } },
        State { name: "disabledAndSelected"; PropertyChanges { look.fillOpacity: 0.7; look.pressedIn: true; look.opacity: 0.5 } }
    ]

    background: Item {
        Rectangle { // shadow
            anchors { fill: parent; topMargin: 2 }
            radius: look.cornerRadius
            color: "#66000000"
        }
        Rectangle { // fill
            anchors.fill: parent
            radius: look.cornerRadius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(look.chrome.r, look.chrome.g, look.chrome.b, look.fillOpacity) }
                GradientStop { position: 1; color: Qt.rgba(look.chrome.r * 0.4, look.chrome.g * 0.4, look.chrome.b * 0.4, 0.85) }
            }
        }
        Rectangle { // lowlight
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height / 2
            radius: look.cornerRadius
            color: "#22000000"
        }
        Rectangle { // highlight and its stroke
            visible: look.showHighlight
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 1 }
            height: parent.height / 2
            radius: look.cornerRadius
            color: "#18ffffff"
            border.color: "#30ffffff"
        }
        Rectangle { // the two pressed-in strokes
            visible: look.pressedIn
            anchors { fill: parent; margins: 1 }
            radius: look.cornerRadius
            color: "transparent"
            border { color: "#80000000"; width: 2 }
            Rectangle {
                anchors { fill: parent; margins: 2 }
                radius: look.cornerRadius
                color: "transparent"
                border.color: "#40000000"
            }
        }
        Rectangle { // border
            anchors.fill: parent
            radius: look.cornerRadius
            color: "transparent"
            border.color: Qt.darker(look.chrome, 2)
        }
    }
    contentItem: Icon {
        glyph: look.glyph
        color: Theme.text
    }
}
