pragma ComponentBehavior: Bound

import QtQuick
import ui

// An editable text line, such as a keyboard's own: the screen's keys change the text and the caret through the
// control, and a physical keyboard types here directly. It never raises the system's keyboard.
TextInput {
    id: line

    required property TextField control

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    opacity: control.visible ? 1 : 0
    enabled: control.enabled && control.visible
    text: control.text
    readOnly: control.readOnly
    echoMode: control.masked ? TextInput.Password : TextInput.Normal
    passwordCharacter: "\u2022"
    maximumLength: control.maxLength > 0 ? control.maxLength : 32767
    validator: control.digitsOnly ? digits : null
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    selectByMouse: true
    clip: true
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontLarge
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.onAccent
    cursorDelegate: Rectangle {
        width: 2
        color: Theme.accent
        visible: line.activeFocus
    }

    // The other end of the selection from the caret.
    function anchorPosition(): int {
        return selectedText === "" ? cursorPosition : cursorPosition === selectionStart ? selectionEnd : selectionStart
    }
    // Once the line has settled after a key or a drag.
    function report() {
        control.moveCursor(anchorPosition(), cursorPosition)
    }

    onTextEdited: control.edit(text, anchorPosition(), cursorPosition)
    onCursorPositionChanged: settled.restart()
    onSelectedTextChanged: settled.restart()
    onActiveFocusChanged: control.focused = activeFocus
    Component.onCompleted: select(control.selectionAnchor, control.cursorPosition)

    Timer {
        id: settled
        interval: 0
        onTriggered: line.report()
    }

    RegularExpressionValidator {
        id: digits
        regularExpression: /[0-9]*/
    }

    Connections {
        target: line.control
        function onCursorMoved() { line.select(line.control.selectionAnchor, line.control.cursorPosition) }
        function onFocusRequested() { line.forceActiveFocus() }
    }
}
