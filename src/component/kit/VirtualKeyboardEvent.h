#pragma once

#include <QMetaType>
#include <QString>

namespace component {

/// What the keyboards tell their opener: the chat keyboard at Send, the form keyboard after each change of its text.
/// It carries no text; listeners read the keyboard's text line.
class VirtualKeyboardEvent {
public:
    static inline const QString onKeyClicked = QStringLiteral("onKeyClicked");
    static inline const QString KEY_SEND = QStringLiteral("KEY_SEND");

    explicit VirtualKeyboardEvent(QString type = onKeyClicked) : type_(std::move(type)) {}

    const QString& type() const { return type_; }
    VirtualKeyboardEvent clone() const { return *this; }

    /// Unset until the sender sets it.
    QString keyLabel;

private:
    QString type_;
};

} // namespace component

Q_DECLARE_METATYPE(component::VirtualKeyboardEvent)
