#pragma once

#include "component/account/AccountRequest.h"
#include "model/Customer.h"
#include "platform/ui/Screen.h"

namespace kit {
class MainView;
}

namespace component {

/// The account page of the page host: the account dialog's forms inside the main screen, with a mobile number,
/// a state of its own for a new activation e-mail, feedback on the page instead of a waiting box, and logins,
/// sign-ups and password changes handed on to the messenger account.
///
/// States: "login", "profile", "edit_profile", "signup", "forget_password", "resend_activation".
class LoginForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    /// All feedback but that of the password change.
    ZELVO_CONTROL(ui::Label, message)
    ZELVO_CONTROL(ui::Label, messageChangePassword)
    ZELVO_CONTROL(ui::Label, profileName)
    ZELVO_CONTROL(ui::Label, profileEmail)
    ZELVO_CONTROL(ui::Label, profileMobile)
    ZELVO_CONTROL(ui::TextField, email)
    ZELVO_CONTROL(ui::TextField, customerName)
    ZELVO_CONTROL(ui::TextField, mobileNo)
    ZELVO_CONTROL(ui::TextField, oldPassword)
    ZELVO_CONTROL(ui::TextField, password)
    ZELVO_CONTROL(ui::TextField, repassword)
    ZELVO_CONTROL(ui::Button, btnLogin)
    ZELVO_CONTROL(ui::Button, btnToSignup)
    ZELVO_CONTROL(ui::Button, btnToForgetPassword)
    ZELVO_CONTROL(ui::Button, btnToResendActivation)
    ZELVO_CONTROL(ui::Button, btnEditProfile)
    ZELVO_CONTROL(ui::Button, btnLogout)
    ZELVO_CONTROL(ui::Button, btnSave)
    ZELVO_CONTROL(ui::Button, btnCancel)
    ZELVO_CONTROL(ui::Button, btnChangePassword)
    /// Signs up, asks for the password link or for a new activation e-mail, as the state says.
    ZELVO_CONTROL(ui::Button, btn_submit)
    ZELVO_CONTROL(ui::Button, btnBack)
    /// The password block of "edit_profile".
    ZELVO_CONTROL(ui::Control, passwordBlock)

    LoginForm();

    /// Shows the stored customer's profile, or the login when none is stored.
    Q_INVOKABLE void init();

    const std::shared_ptr<model::Customer>& customer() const { return customer_; }
    void customer(std::shared_ptr<model::Customer> customer);

    /// Asks for the stored customer's transaction summary.
    void transactionHistory();

signals:
    void customerChanged();
    /// After a login on the page, not after a sign-up.
    void LoginSuccessCompleted();

protected:
    void completed() override;

private:
    kit::MainView* mainView() const;
    void openKeyboard(ui::TextField& field);

    void submit();
    void login();
    void signup();
    /// What a login or a sign-up answer does; `fromLogin` tells them apart.
    void accountAnswered(const QString& typedPassword, bool fromLogin);
    void forgetPassword();
    void resendActivation();
    void saveProfile();
    void changePassword();
    void logout();

    void say(const QString& text) { message()->text(text); }
    void sayAboutPassword(const QString& text) { messageChangePassword()->text(text); }

    std::shared_ptr<model::Customer> customer_;
    AccountRequest accountRequest_;
    AccountRequest emailRequest_;
    AccountRequest profileRequest_;
    AccountRequest passwordRequest_;
};

} // namespace component
