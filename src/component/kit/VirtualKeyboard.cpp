#include "component/kit/VirtualKeyboard.h"

namespace component {

VirtualKeyboard::VirtualKeyboard(QObject* owner) : Keyboard(owner)
{
    connect(btnSend(), &ui::Button::clicked, this, &VirtualKeyboard::sendButtonClick);
}

void VirtualKeyboard::sendButtonClick()
{
    VirtualKeyboardEvent event(VirtualKeyboardEvent::onKeyClicked);
    event.keyLabel = VirtualKeyboardEvent::KEY_SEND;
    emit onKeyClicked(event);
    textInput()->text(QString());
    textInput()->placeCursor(0);
}

} // namespace component
