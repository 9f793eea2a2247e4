import component

KeyboardBody {
    required property VirtualKeyboard screen

    keyboard: screen
    sendKey: screen.btnSend
}
