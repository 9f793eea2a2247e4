import ui

// The button look: the caption on a plate of the fill colour, at least 100 by 30, whose fill fades while the
// button is disabled and deepens while it is pressed or hovered.
TextButton {}
