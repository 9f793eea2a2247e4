import ui

// The plain text-field look: a line under the text, and the prompt while the field is empty.
TextFieldLook {
    boxed: false
}
