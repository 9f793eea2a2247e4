#pragma once

#include "component/account/AccountRequest.h"
#include "component/kit/Alert.h"
#include "component/kit/OwnClickSound.h"
#include "model/Customer.h"
#include "platform/ui/Popup.h"

namespace component {

/// The account dialog over the whole main view: log in, sign up, the forgotten password with a new verification
/// e-mail, the profile and its editor with the name, the password and the log-out. Nothing in it closes it: its
/// opener closes it once a login succeeded.
///
/// States: "login", "signup", "forget_password", "profile", "edit_profile".
class LoginDialogFull : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Label, message)
    /// What the profile shows of the customer.
    ZELVO_CONTROL(ui::Label, profileName)
    ZELVO_CONTROL(ui::Label, profileEmail)
    ZELVO_CONTROL(ui::TextField, email)
    ZELVO_CONTROL(ui::TextField, customerName)
    ZELVO_CONTROL(ui::TextField, oldPassword)
    ZELVO_CONTROL(ui::TextField, password)
    ZELVO_CONTROL(ui::TextField, repassword)
    /// Logs in, signs up or asks for the password link, as the state says.
    ZELVO_CONTROL(ui::Button, btn_submit)
    ZELVO_CONTROL(ui::Button, btnResendVerification)
    ZELVO_CONTROL(ui::Button, btnToSignup)
    ZELVO_CONTROL(ui::Button, btnToForgetPassword)
    ZELVO_CONTROL(ui::Button, btnBackToLogin)
    ZELVO_CONTROL(ui::Button, btnEditProfile)
    ZELVO_CONTROL(ui::Button, btnLogout)
    ZELVO_CONTROL(ui::Button, btnUpdateProfile)
    ZELVO_CONTROL(ui::Button, btnChangePassword)

    explicit LoginDialogFull(QObject* owner = nullptr);

    const std::shared_ptr<model::Customer>& customer() const { return customer_; }
    void customer(std::shared_ptr<model::Customer> customer);

    /// The waiting box of the requests.
    Alert& waitingBox() { return *box_; }

    /// Puts a text on the message line and brings the line into view.
    void showWarning(const QString& text);

signals:
    void customerChanged();
    /// A login answer carried a customer, who is stored; the dialog shows the profile.
    void LoginSuccessCompleted();
    void LoginFailCompleted();
    /// A sign-up answer carried a customer; the dialog is back at the login.
    void SignupCompleted();
    void LogoutCompleted();
    /// For the layout: the message line wants to be in view.
    void warningShown();

protected:
    void completed() override;

private:
    void submit();
    void login();
    void signup();
    void forgetPassword();
    void resendVerification();
    void updateProfile();
    void changePassword();
    void logout();
    void toState(const QString& state);

    void openBox();
    /// A check failed before sending: the box goes again and the text shows.
    void refuse(const char* key);
    void loginAnswered(const QString& typedPassword);
    void signupAnswered();
    void forgetPasswordAnswered();
    /// A login, sign-up or forgotten-password request ended without an answer.
    void formFailed(const char* key);

    Alert* box_;
    std::shared_ptr<model::Customer> customer_;
    AccountRequest formRequest_;
    AccountRequest resendRequest_;
    AccountRequest profileRequest_;
    AccountRequest passwordRequest_;
    kit::OwnClickSound clickSound_{this};
};

} // namespace component
