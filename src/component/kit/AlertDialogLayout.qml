import component

MessageBoxBody {
    required property AlertDialog screen

    box: screen
    textControls: true
}
