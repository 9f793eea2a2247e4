#include "component/account/LoginDialogFull.h"

#include "component/account/AccountFields.h"
#include "component/account/AccountStore.h"
#include "component/kit/VirtualKeyboardGbl.h"
#include "core/UserActivity.h"
#include "util/StringUtil.h"

namespace component {
namespace {

using services::CustomerServices;

CustomerServices& service()
{
    return CustomerServices::getInstance();
}

} // namespace

LoginDialogFull::LoginDialogFull(QObject* owner) : Popup(owner), box_(new Alert(this))
{
    const std::initializer_list<ui::Control*> parts = {email(),
                                                       customerName(),
                                                       oldPassword(),
                                                       password(),
                                                       repassword(),
                                                       btn_submit(),
                                                       btnResendVerification(),
                                                       btnToSignup(),
                                                       btnToForgetPassword(),
                                                       btnBackToLogin(),
                                                       btnEditProfile(),
                                                       btnLogout(),
                                                       btnUpdateProfile(),
                                                       btnChangePassword(),
                                                       profileName(),
                                                       profileEmail()};
    for (ui::Control* part : parts)
        part->show(false);
    message()->show(false);
    const AccountFields fields{*email(), *customerName(), *oldPassword(), *password(), *repassword()};
    fields.setUp([this](ui::TextField& field) { VirtualKeyboardGbl::openFor(field, *this); });

    connect(btn_submit(), &ui::Button::clicked, this, &LoginDialogFull::submit);
    connect(btnResendVerification(), &ui::Button::clicked, this, &LoginDialogFull::resendVerification);
    connect(btnToSignup(), &ui::Button::clicked, this, [this] { toState("signup"); });
    connect(btnToForgetPassword(), &ui::Button::clicked, this, [this] { toState("forget_password"); });
    connect(btnBackToLogin(), &ui::Button::clicked, this, [this] { toState("login"); });
    connect(btnEditProfile(), &ui::Button::clicked, this, [this] { setCurrentState("edit_profile"); });
    connect(btnUpdateProfile(), &ui::Button::clicked, this, &LoginDialogFull::updateProfile);
    connect(btnChangePassword(), &ui::Button::clicked, this, &LoginDialogFull::changePassword);
    connect(btnLogout(), &ui::Button::clicked, this, &LoginDialogFull::logout);

    defineStates({
        {"login", shown({email(), password(), btn_submit(), btnToSignup(), btnToForgetPassword()})},
        {"signup", shown({email(), customerName(), password(), repassword(), btn_submit(), btnBackToLogin()}) +
                       emptied({email(), customerName(), password(), repassword()})},
        {"forget_password", shown({email(), btn_submit(), btnResendVerification(), btnBackToLogin()})},
        {"profile", shown({profileName(), profileEmail(), btnEditProfile(), btnLogout()})},
        {"edit_profile",
         shown({email(), customerName(), oldPassword(), password(), repassword(), btnUpdateProfile(), btnLogout(),
                btnChangePassword()}) +
             fields.editing(),
         [this, fields] { fields.fill(customer_.get()); }},
    });
}

void LoginDialogFull::completed()
{
    customer(core::UserActivity::getInstance().getCustomer());
    setCurrentState(customer_ ? "edit_profile" : "login");
}

void LoginDialogFull::customer(std::shared_ptr<model::Customer> customer)
{
    if (customer_ == customer)
        return;
    customer_ = std::move(customer);
    showProfile(customer_.get(), *profileName(), *profileEmail());
    emit customerChanged();
}

void LoginDialogFull::showWarning(const QString& text)
{
    message()->text(text);
    message()->show(true);
    emit warningShown();
}

void LoginDialogFull::toState(const QString& state)
{
    message()->text(QString());
    message()->show(false);
    setCurrentState(state);
}

void LoginDialogFull::openBox()
{
    box_->setSize(size());
    box_->open(this);
    box_->message(qtTrId("pleasewait"));
    box_->progressIndicator()->show(true);
    box_->btnClose()->show(false);
}

void LoginDialogFull::refuse(const char* key)
{
    box_->close();
    showWarning(qtTrId(key));
}

void LoginDialogFull::submit()
{
    if (currentState() == "login")
        login();
    else if (currentState() == "signup")
        signup();
    else if (currentState() == "forget_password")
        forgetPassword();
}

void LoginDialogFull::login()
{
    openBox();
    const QString typed = password()->text();
    if (const char* key = firstFailure(
            {{email()->text().isEmpty() || typed.isEmpty(), "insertuidandpas"}, {typed.size() < 6, "passwordsixchar"}}))
        return refuse(key);
    btn_submit()->enabled(false);
    formRequest_.begin(
        &CustomerServices::HTTPLoginCompleted, [this, typed] { loginAnswered(typed); },
        [this](const char* key) { formFailed(key); });
    util::Params params{{"email", email()->text()}, {"password", typed}};
    service().login(params);
    showWarning(qtTrId("pleasewait"));
}

void LoginDialogFull::loginAnswered(const QString& typedPassword)
{
    btn_submit()->enabled(true);
    customer(storeCustomer(service().customer()));
    box_->close();
    if (!customer_) {
        showWarning(service().message());
        emit LoginFailCompleted();
        return;
    }
    message()->text(QString());
    message()->show(false);
    customer_->password(typedPassword);
    storeAgain(customer_.get());
    setCurrentState("profile");
    emit LoginSuccessCompleted();
}

void LoginDialogFull::signup()
{
    openBox();
    const QString address = email()->text();
    if (const char* key = firstFailure({{address.isEmpty(), "emailisrequired"},
                                        {!util::StringUtil::isValidEmail(address), "invalidemailformat"},
                                        {customerName()->text().isEmpty(), "nameisrequired"},
                                        {password()->text().size() < 6, "passwordsixchar"},
                                        {password()->text() != repassword()->text(), "invalidandretypepassword"}}))
        return refuse(key);
    btn_submit()->enabled(false);
    formRequest_.begin(
        &CustomerServices::HTTPSignupCompleted, [this] { signupAnswered(); },
        [this](const char* key) { formFailed(key); });
    util::Params params{{"email", address}, {"name", customerName()->text()}, {"password", password()->text()}};
    service().signup(params);
    showWarning(qtTrId("pleasewait"));
}

void LoginDialogFull::signupAnswered()
{
    btn_submit()->enabled(true);
    customer(service().customer() ? model::copy(*service().customer()) : nullptr);
    box_->close();
    if (!customer_)
        return showWarning(service().message());
    setCurrentState("login");
    showWarning(QStringLiteral("Registration completed.\nPlease check your email to verify your registration "
                               "before proceed"));
    emit SignupCompleted();
}

void LoginDialogFull::forgetPassword()
{
    openBox();
    const QString address = email()->text();
    if (const char* key = emailFailure(address))
        return refuse(key);
    btn_submit()->enabled(false);
    formRequest_.begin(
        &CustomerServices::HTTPForgetPasswordCompleted, [this] { forgetPasswordAnswered(); },
        [this](const char* key) { formFailed(key); });
    util::Params params{{"email", address}};
    service().forgetPassword(params);
}

void LoginDialogFull::forgetPasswordAnswered()
{
    btn_submit()->enabled(true);
    box_->close();
    if (service().rcode() != 1)
        return showWarning(service().message());
    showWarning(qtTrId("checkyouremail"));
    setCurrentState("login");
}

void LoginDialogFull::formFailed(const char* key)
{
    btn_submit()->enabled(true);
    box_->close();
    showWarning(qtTrId(key));
}

void LoginDialogFull::resendVerification()
{
    openBox();
    const QString address = email()->text();
    if (const char* key = emailFailure(address))
        return refuse(key);
    btnResendVerification()->enabled(false);
    const auto ended = [this](const QString& text) {
        btnResendVerification()->enabled(true);
        box_->close();
        showWarning(text);
    };
    resendRequest_.begin(
        &CustomerServices::HTTPResendEmailVerificationCompleted, [ended] { ended(service().message()); },
        [ended](const char* key) { ended(qtTrId(key)); }, AccountRequest::Failure::Fault);
    service().resendEmailVerification(address);
}

void LoginDialogFull::updateProfile()
{
    if (customerName()->text().isEmpty())
        return showWarning(qtTrId("nameisrequired"));
    const QString name = customerName()->text();
    profileRequest_.begin(
        &CustomerServices::HTTPUpdateCompleted,
        [this, name] {
            showWarning(service().message());
            // A refusal leaves the record as it was; what the server took is kept, also in the store.
            if (service().rcode() == 0 || !customer_)
                return;
            customer_->display_name(name);
            profileName()->text(name);
            storeAgain(customer_.get());
        },
        [this](const char* key) { showWarning(qtTrId(key)); });
    util::Params params{{"customer_id", customer_ ? customer_->customer_id() : QString()}, {"name", name}};
    service().updateProfile(params);
    showWarning(qtTrId("pleasewait"));
}

void LoginDialogFull::changePassword()
{
    const QString old = oldPassword()->text();
    const QString chosen = password()->text();
    if (const char* key = firstFailure({{old.isEmpty(), "oldpasswordrequired"},
                                        {chosen.size() < 6, "passwordsixchar"},
                                        {chosen != repassword()->text(), "invalidandretypepassword"}}))
        return showWarning(qtTrId(key));
    passwordRequest_.begin(
        &CustomerServices::HTTPChangePasswordCompleted,
        [this, chosen] {
            showWarning(service().message());
            // The messenger and the video calls log in with the stored password, so it follows the change.
            if (service().rcode() != 1 || !customer_)
                return;
            customer_->password(chosen);
            storeAgain(customer_.get());
        },
        [this](const char* key) { showWarning(qtTrId(key)); });
    util::Params params{
        {"customer_id", customer_ ? customer_->customer_id() : QString()}, {"password", old}, {"new_password", chosen}};
    service().changePassword(params);
    showWarning(qtTrId("pleasewait"));
}

void LoginDialogFull::logout()
{
    core::UserActivity::getInstance().saveCustomer(nullptr);
    // Also forgets the lists and the plan of the customer, so that the next one neither sees nor pays for them.
    service().logout();
    toState("login");
    emit LogoutCompleted();
}

} // namespace component
