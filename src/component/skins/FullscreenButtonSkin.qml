import QtQuick
import ui

// Its picture is set by its states: maximize while not selected, minimize while selected.
ToggleButtonSkin {
    id: look
    picture: look.control.selected ? Icons.fullscreenExit : Icons.fullscreen
}
