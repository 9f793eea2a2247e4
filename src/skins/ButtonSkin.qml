import component.skins as Kit

// The button look, for layouts that name it from here.
Kit.ButtonSkin {}
