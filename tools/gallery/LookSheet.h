/*
 * Declares a screen with a separate control for each look or state on show; its constructor gives
 * them their text and states, and QML_ELEMENT makes the type available to QML.
 */
#pragma once

#include "platform/ui/Screen.h"

namespace gallery {

/// Every shared look in its states, side by side.
class LookSheet : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    // The constructor leaves btnPlay and busy as they are created.
    ZELVO_CONTROL(ui::Button, btnFilled)
    ZELVO_CONTROL(ui::Button, btnTonal)
    ZELVO_CONTROL(ui::Button, btnLink)
    ZELVO_CONTROL(ui::Button, btnDisabled)
    ZELVO_CONTROL(ui::Button, btnPlay)
    ZELVO_CONTROL(ui::Button, btnChat)
    ZELVO_CONTROL(ui::TextField, txtPrompt)
    ZELVO_CONTROL(ui::TextField, txtFilled)
    ZELVO_CONTROL(ui::TextField, txtComment)
    ZELVO_CONTROL(ui::TextField, txtSearch)
    ZELVO_CONTROL(ui::Button, keyUp)
    ZELVO_CONTROL(ui::Button, keyDisabled)
    ZELVO_CONTROL(ui::Button, keySelected)
    ZELVO_CONTROL(ui::CheckBox, chkRemember)
    ZELVO_CONTROL(ui::Control, busy)
    ZELVO_CONTROL(ui::Label, lblLong)

    LookSheet();
};

} // namespace gallery
