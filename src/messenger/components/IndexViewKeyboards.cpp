#include "messenger/components/IndexView.h"

#include "component/kit/MainView.h"
#include "component/kit/VirtualKeyboard.h"
#include "component/kit/VirtualKeyboardEvent.h"
#include "messenger/components/ChatMessage.h"

// The panel's text fields take their text from the chat keyboard, opened over the main view.

namespace messenger {

void IndexView::connectKeyboards()
{
    connect(textInput_username(), &ui::TextField::activated, this, [this] {
        if (isVirtualKeyboard())
            keyboardInvite();
    });
    for (ui::TextField* field : {group_title(), group_desc()})
        connect(field, &ui::TextField::activated, this, [this, field] {
            if (isVirtualKeyboard())
                openKeyboared(field);
        });
}

void IndexView::openKeyboared(ui::TextField* field)
{
    auto* keyboard = new component::VirtualKeyboard(this);
    QQuickItem* owner = overlayOwner();
    keyboard->setSize(owner->size());
    keyboard->message(field->text());
    // Send puts the text into the field; the keyboard then empties its own line, so an empty line at the close
    // does not undo what Send put there.
    auto sent = std::make_shared<bool>(false);
    connect(keyboard, &component::VirtualKeyboard::onKeyClicked, this,
            [field, keyboard, sent](const component::VirtualKeyboardEvent& event) {
                if (event.keyLabel != component::VirtualKeyboardEvent::KEY_SEND)
                    return;
                field->text(keyboard->textInput()->text());
                *sent = true;
            });
    connect(keyboard, &ui::Popup::closed, this, [field, keyboard, sent](bool, const QVariant& data) {
        const QString text = data.toMap().value("text").toString();
        if (!text.isEmpty() || !*sent)
            field->text(text);
        keyboard->disconnect();
        keyboard->deleteLater();
    });
    keyboard->open(owner);
}

void IndexView::keyboardInvite()
{
    textFrame()->show(false);
    auto* keyboard = new component::VirtualKeyboard(this);
    QQuickItem* owner = overlayOwner();
    keyboard->setSize(owner->size());
    keyboard->message(textInput_username()->text());
    connect(keyboard, &component::VirtualKeyboard::onKeyClicked, this,
            [keyboard](const component::VirtualKeyboardEvent& event) {
                if (event.keyLabel == component::VirtualKeyboardEvent::KEY_SEND)
                    keyboard->close(true, QVariantMap{{"text", keyboard->textInput()->text()}, {"search", true}});
            });
    connect(keyboard, &ui::Popup::closed, this, [this, keyboard](bool commit, const QVariant& data) {
        if (!data.isValid())
            return;
        textInput_username()->text(data.toMap().value("text").toString());
        if (!commit)
            return;
        keyboard->disconnect();
        keyboard->deleteLater();
        textFrame()->show(true);
        if (kit::MainView* view = kit::mainControllerView(this))
            view->playerControl().show(true);
        if (data.toMap().value("search").toBool())
            inviteByUsername();
    });
    keyboard->open(owner);
}

} // namespace messenger
