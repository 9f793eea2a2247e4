#pragma once

#include "platform/ui/Popup.h"

namespace component {

/// What both message boxes have: a message, a busy indicator, a close control and a quit-confirmation row. A box is
/// reused: closing it resets nothing, so each opener sets the message and the controls it needs.
class MessageBox : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Open an Alert or an AlertDialog.")
    ZELVO_PROPERTY(QString, message)
public:
    ZELVO_CONTROL(ui::Control, progressIndicator)
    ZELVO_CONTROL(ui::Button, btnClose)
    /// Hidden and taking no room until an opener asks the quit question.
    ZELVO_CONTROL(ui::Control, btnQuitFrame)
    /// Ends the client at once, without closing the box first.
    ZELVO_CONTROL(ui::Button, btnOkQuit)
    ZELVO_CONTROL(ui::Button, btnCancelQuit)

    explicit MessageBox(QObject* owner = nullptr);

protected:
    /// Before the box closes through its close control or the quit row's Cancel.
    virtual void closing() {}
};

} // namespace component
