#pragma once

#include "platform/ui/Popup.h"

namespace broadcast {

/// The camera module's small login: e-mail, password, a message and a login control. A successful login stores
/// the customer with the typed password and closes with commit and {`email`, `password`}.
class LoginDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::TextField, email)
    ZELVO_CONTROL(ui::TextField, password)
    ZELVO_CONTROL(ui::Label, message)
    ZELVO_CONTROL(ui::Button, btnLogin)

    explicit LoginDialog(QObject* owner = nullptr);

    void login();
    void cancel() { close(false); }

private:
    QMetaObject::Connection waiting_;
};

} // namespace broadcast
