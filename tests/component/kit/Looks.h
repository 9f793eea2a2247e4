#pragma once

#include "platform/ui/Screen.h"

// A screen that wears each control look, for the tests alone.
namespace kittest {

class Looks : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Button, btnShort)
    ZELVO_CONTROL(ui::Button, btnOther)
    ZELVO_CONTROL(ui::TextField, txtPlain)
    ZELVO_CONTROL(ui::TextField, txtComment)
    ZELVO_CONTROL(ui::TextField, txtSearch)
    ZELVO_CONTROL(ui::Button, keyA)
    ZELVO_CONTROL(ui::Button, keySend)

    Looks()
    {
        btnShort()->label("OK");
        btnOther()->label("OK");
        txtPlain()->prompt("Name");
        keyA()->label("a");
        keySend()->label("Send the message");
    }
};

} // namespace kittest
