import ui

// The boxed text-field look of comment fields: a filled box with a border, at least 200 wide.
TextFieldLook {
    boxed: true
    implicitWidth: 200
}
