import QtQuick
import ui

// A text field that shows its control's text and never edits it itself: a tap asks the screen to open one of the
// client's keyboards. "boxed" draws a filled box with a border, otherwise a line runs under the text.
Item {
    id: look

    required property TextField control
    property bool boxed: false

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    opacity: control.visible ? 1 : 0
    enabled: control.enabled && control.visible
    implicitWidth: boxed ? 200 : 240
    implicitHeight: Math.max(Theme.minimumTouch, shown.implicitHeight + 2 * Theme.spacing)

    // The prompt shows while the field is empty, in front of the text.
    state: (enabled ? "normal" : "disabled") + (control.text === "" && control.prompt !== "" ? "WithPrompt" : "")
    states: [
        State { name: "disabledWithPrompt"; PropertyChanges { prompt.visible: true } },
        State { name: "normalWithPrompt"; PropertyChanges { prompt.visible: true } },
        State { name: "disabled" },
        State { name: "normal" }
    ]

    Rectangle {
        id: background
        anchors.fill: parent
        visible: look.boxed
        radius: Theme.radiusSmall
        color: Theme.surface
        border.color: look.control.focused ? Theme.accent : Theme.stroke
    }
    Rectangle {
        id: line
        visible: !look.boxed
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 2
        color: look.enabled ? Theme.textSecondary : Theme.textDisabled
    }
    Row {
        anchors { fill: parent; leftMargin: look.boxed ? Theme.spacingLarge : 0; rightMargin: anchors.leftMargin }
        TextInput {
            id: shown
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            text: look.control.text
            readOnly: true
            activeFocusOnPress: false
            echoMode: look.control.masked ? TextInput.Password : TextInput.Normal
            passwordCharacter: "\u2022"
            clip: true
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSize
            color: look.enabled ? Theme.text : Theme.textDisabled
        }
    }
    Text {
        id: prompt
        visible: false
        anchors { fill: parent; leftMargin: look.boxed ? Theme.spacingLarge : 0 }
        verticalAlignment: Text.AlignVCenter
        text: look.control.prompt
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        color: Theme.textSecondary
    }
    MouseArea {
        anchors.fill: parent
        onClicked: look.control.activate()
    }
}
