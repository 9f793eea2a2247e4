#pragma once

#include "component/account/AccountRequest.h"
#include "component/kit/OwnClickSound.h"
#include "model/Customer.h"
#include "platform/ui/Popup.h"

namespace component {

/// The small login dialog that catalogue screens open when an action needs a customer. Its fields take the
/// platform's own text entry. It closes with commit once a login succeeded, and without one by its close control.
///
/// States: "login", "edit_profile" (a stored customer without an id logs in again with the stored e-mail),
/// "profile", "signup", "forget_password".
class LoginDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Label, message)
    ZELVO_CONTROL(ui::TextField, email)
    ZELVO_CONTROL(ui::TextField, password)
    ZELVO_CONTROL(ui::Button, btnLogin)
    ZELVO_CONTROL(ui::Button, btnClose)

    explicit LoginDialog(QObject* owner = nullptr);

    const std::shared_ptr<model::Customer>& customer() const { return customer_; }
    void customer(std::shared_ptr<model::Customer> customer) { customer_ = std::move(customer); }

signals:
    void LoginSuccessCompleted();
    void LoginFailCompleted();

protected:
    void completed() override;

private:
    void login();
    void answered();
    void showWarning(const QString& text);

    std::shared_ptr<model::Customer> customer_;
    AccountRequest request_;
    kit::OwnClickSound clickSound_{this};
};

} // namespace component
