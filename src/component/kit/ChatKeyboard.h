#pragma once

#include <QObject>
#include <QQuickItem>

#include <functional>

namespace kit {

/// The chat keyboard as the public chat views use it: opened over the main view with the field's text, it tells of
/// each Send and closes with its text of that moment. The kit's keyboard binds itself with `setChatKeyboardMaker`;
/// until something is bound, a tap on a chat field opens nothing.
class ChatKeyboard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Opens over `owner`, at its size, not modal, with `message` in its text line.
    virtual void open(QQuickItem* owner, const QString& message) = 0;
    /// The text line as it is now.
    virtual QString text() const = 0;
    /// Empties the text line after a Send, so that the next message can follow without closing.
    virtual void clearText() = 0;

signals:
    /// The Send key ("KEY_SEND").
    void sendClicked();
    void closed(bool commit, const QString& text);
};

/// Makes a new keyboard for one opening, owned by `owner`; null when none can be made.
using ChatKeyboardMaker = std::function<ChatKeyboard*(QObject* owner)>;

void setChatKeyboardMaker(ChatKeyboardMaker maker);
ChatKeyboard* makeChatKeyboard(QObject* owner);

} // namespace kit
