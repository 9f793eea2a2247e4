import component

MessageBoxBody {
    required property Alert screen

    box: screen
}
