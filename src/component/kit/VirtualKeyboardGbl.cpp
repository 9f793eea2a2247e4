#include "component/kit/VirtualKeyboardGbl.h"

namespace component {

VirtualKeyboardGbl::VirtualKeyboardGbl(QObject* owner) : Keyboard(owner, true)
{
    connect(this, &VirtualKeyboardGbl::displayAsPasswordChanged, this,
            [this] { textInput()->masked(displayAsPassword()); });
    connect(textInput(), &ui::TextField::edited, this, &VirtualKeyboardGbl::report);
}

VirtualKeyboardGbl* VirtualKeyboardGbl::openFor(ui::TextField& field, QQuickItem& owner)
{
    auto* keyboard = new VirtualKeyboardGbl(&owner);
    keyboard->setSize(owner.size());
    connect(keyboard, &Keyboard::onKeyClicked, &field,
            [&field, keyboard] { field.text(keyboard->textInput()->text()); });
    keyboard->open(&owner);
    keyboard->serve(field);
    if (QQuickItem* look = ui::findItem(owner, field.objectName()))
        keyboard->keepInSight(look);
    return keyboard;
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
