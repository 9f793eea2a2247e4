import component

KeyboardBody {
    required property VirtualKeyboardGbl screen

    keyboard: screen
}
