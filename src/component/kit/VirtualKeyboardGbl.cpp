#include "component/kit/VirtualKeyboardGbl.h"

namespace component {

VirtualKeyboardGbl::VirtualKeyboardGbl(QObject* owner) : Keyboard(owner, true)
{
    connect(this, &VirtualKeyboardGbl::displayAsPasswordChanged, this,
            [this] { textInput()->masked(displayAsPassword()); });
    connect(textInput(), &ui::TextField::edited, this, &VirtualKeyboardGbl::report);
}

void VirtualKeyboardGbl::serve(const ui::TextField& field)
{
    textInput()->text(field.text());
    if (field.digitsOnly())
        setCurrentState(QStringLiteral("number"));
    if (field.maxLength() > 0)
        maxChars(field.maxLength());
    displayAsPassword(field.masked());
}

void VirtualKeyboardGbl::init()
{
    Keyboard::init();
    connect(this, &Popup::pressedOutside, this, &Keyboard::done);
}

void VirtualKeyboardGbl::report()
{
    VirtualKeyboardEvent event(VirtualKeyboardEvent::onKeyClicked);
    event.keyLabel = VirtualKeyboardEvent::KEY_SEND;
    emit onKeyClicked(event);
}

} // namespace component
