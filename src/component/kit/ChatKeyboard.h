#pragma once

#include <QObject>
#include <QQuickItem>

#include <functional>

namespace kit {

/// The chat keyboard as the public chat views use it: opened over the main view with the field's text, it tells of
/// each Send and closes with its text of that moment. The kit's chat keyboard serves where it is built; tests and
/// other hosts may bind another with `setChatKeyboardMaker`. With none, a tap on a chat field opens nothing.
class ChatKeyboard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Opens over `owner`, at its size, not modal, with `message` in its text line.
    virtual void open(QQuickItem* owner, const QString& message) = 0;
    /// The text line as it is now.
    virtual QString text() const = 0;

signals:
    /// The Send key ("KEY_SEND"). The keyboard empties its text line once its listeners have read it.
    void sendClicked();
    void closed(bool commit, const QString& text);
};

/// Makes a new keyboard for one opening, owned by `owner`; null when none can be made.
using ChatKeyboardMaker = std::function<ChatKeyboard*(QObject* owner)>;

/// Puts another keyboard in the kit's place; an empty maker gives the place back.
void setChatKeyboardMaker(ChatKeyboardMaker maker);
/// A new keyboard for one opening; null when there is none to open.
ChatKeyboard* makeChatKeyboard(QObject* owner);

} // namespace kit
