#pragma once

#include "component/kit/Keyboard.h"

namespace component {

/// The chat keyboard: Send hands the typed text to the opener, which reads the text line while it handles the
/// event, and then empties the line so that the next message can follow without closing the keyboard.
class VirtualKeyboard : public component::Keyboard {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Button, btnSend)

    explicit VirtualKeyboard(QObject* owner = nullptr);

    void sendButtonClick();
};

} // namespace component
