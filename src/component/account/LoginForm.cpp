#include "component/account/LoginForm.h"

#include "component/account/AccountFields.h"
#include "component/account/AccountHandOver.h"
#include "component/account/AccountStore.h"
#include "component/kit/MainView.h"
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

LoginForm::LoginForm()
{
    for (ui::Control* part : std::initializer_list<ui::Control*>{profileName(),
                                                                 profileEmail(),
                                                                 profileMobile(),
                                                                 email(),
                                                                 customerName(),
                                                                 mobileNo(),
                                                                 oldPassword(),
                                                                 password(),
                                                                 repassword(),
                                                                 btnLogin(),
                                                                 btnToSignup(),
                                                                 btnToForgetPassword(),
                                                                 btnToResendActivation(),
                                                                 btnEditProfile(),
                                                                 btnLogout(),
                                                                 btnSave(),
                                                                 btnCancel(),
                                                                 btnChangePassword(),
                                                                 btn_submit(),
                                                                 btnBack(),
                                                                 passwordBlock(),
                                                                 messageChangePassword()})
        part->show(false);
    const AccountFields fields{*email(), *customerName(), *oldPassword(), *password(), *repassword()};
    fields.setUp([this](ui::TextField& field) { openKeyboard(field); });
    for (ui::TextField* field : {oldPassword(), password(), repassword()})
        field->maxLength(50);
    mobileNo()->maxLength(20);
    connect(mobileNo(), &ui::TextField::activated, this, [this] { openKeyboard(*mobileNo()); });

    connect(btnLogin(), &ui::Button::clicked, this, &LoginForm::login);
    connect(btn_submit(), &ui::Button::clicked, this, &LoginForm::submit);
    connect(btnToSignup(), &ui::Button::clicked, this, [this] { setCurrentState("signup"); });
    connect(btnToForgetPassword(), &ui::Button::clicked, this, [this] { setCurrentState("forget_password"); });
    connect(btnToResendActivation(), &ui::Button::clicked, this, [this] { setCurrentState("resend_activation"); });
    connect(btnBack(), &ui::Button::clicked, this, [this] { setCurrentState("login"); });
    connect(btnEditProfile(), &ui::Button::clicked, this, [this] { setCurrentState("edit_profile"); });
    connect(btnCancel(), &ui::Button::clicked, this, [this] {
        setCurrentState("profile");
        say(QString());
    });
    connect(btnSave(), &ui::Button::clicked, this, &LoginForm::saveProfile);
    connect(btnChangePassword(), &ui::Button::clicked, this, &LoginForm::changePassword);
    connect(btnLogout(), &ui::Button::clicked, this, &LoginForm::logout);

    defineStates({
        {"login",
         shown({email(), password(), btnLogin(), btnToSignup(), btnToForgetPassword(), btnToResendActivation()})},
        {"profile", shown({profileName(), profileEmail(), profileMobile(), btnEditProfile(), btnLogout()})},
        {"edit_profile",
         shown({email(), customerName(), mobileNo(), passwordBlock(), oldPassword(), password(), repassword(),
                messageChangePassword(), btnSave(), btnCancel(), btnChangePassword()}) +
             fields.editing() + QList<ui::Set>{{mobileNo(), "text", QString()}},
         [this, fields] {
             fields.fill(customer_.get());
             mobileNo()->text(customer_ ? customer_->mobile_no() : QString());
         }},
        {"signup", shown({email(), customerName(), mobileNo(), password(), repassword(), btn_submit(), btnBack()}) +
                       emptied({email(), customerName(), mobileNo(), password(), repassword()})},
        {"forget_password", shown({email(), btn_submit(), btnBack()})},
        {"resend_activation", shown({email(), btn_submit(), btnBack()})},
    });
}

void LoginForm::completed()
{
    init();
}

void LoginForm::init()
{
    customer(core::UserActivity::getInstance().getCustomer());
    setCurrentState(customer_ ? "profile" : "login");
}

void LoginForm::customer(std::shared_ptr<model::Customer> customer)
{
    if (customer_ == customer)
        return;
    customer_ = std::move(customer);
    showProfile(customer_.get(), *profileName(), *profileEmail(), profileMobile());
    emit customerChanged();
}

kit::MainView* LoginForm::mainView() const
{
    return kit::mainControllerView(this);
}

void LoginForm::openKeyboard(ui::TextField& field)
{
    kit::MainView* view = mainView();
    QQuickItem* over = view ? view->item() : this;
    if (view)
        view->playerControl().visible(false);
    VirtualKeyboardGbl* keyboard = VirtualKeyboardGbl::openFor(field, *over);
    if (view)
        connect(keyboard, &ui::Popup::closed, this, [this] {
            if (kit::MainView* view = mainView())
                view->playerControl().visible(true);
        });
}

void LoginForm::submit()
{
    if (currentState() == "signup")
        signup();
    else if (currentState() == "forget_password")
        forgetPassword();
    else if (currentState() == "resend_activation")
        resendActivation();
}

void LoginForm::login()
{
    const QString typed = password()->text();
    if (email()->text().isEmpty() || typed.isEmpty())
        return say(qtTrId("insertuidandpas"));
    accountRequest_.begin(
        &CustomerServices::HTTPLoginCompleted, [this, typed] { accountAnswered(typed, true); },
        [this](const char* key) { say(qtTrId(key)); });
    util::Params params{{"email", email()->text()}, {"password", typed}};
    service().login(params);
    say(qtTrId("pleasewait"));
}

void LoginForm::signup()
{
    const QString address = email()->text();
    if (const char* key = firstFailure({{address.isEmpty(), "emailisrequired"},
                                        {!util::StringUtil::isValidEmail(address), "invalidemailformat"},
                                        {customerName()->text().isEmpty(), "nameisrequired"},
                                        {mobileNo()->text().isEmpty(), "mobilenoisrequired"},
                                        {password()->text().isEmpty(), "passwordisrequired"},
                                        {password()->text() != repassword()->text(), "invalidandretypepassword"}}))
        return say(qtTrId(key));
    const QString typed = password()->text();
    accountRequest_.begin(
        &CustomerServices::HTTPSignupCompleted, [this, typed] { accountAnswered(typed, false); },
        [this](const char* key) { say(qtTrId(key)); });
    util::Params params{
        {"email", address}, {"name", customerName()->text()}, {"password", typed}, {"mobile_no", mobileNo()->text()}};
    service().signup(params);
    say(qtTrId("pleasewait"));
}

void LoginForm::accountAnswered(const QString& typedPassword, bool fromLogin)
{
    customer(storeCustomer(service().customer()));
    if (!customer_)
        return say(service().message());
    customer_->password(typedPassword);
    storeAgain(customer_.get());
    say(QString());
    setCurrentState("profile");
    kit::MainView* view = mainView();
    AccountHandOver::refreshUserMenu(view);
    if (fromLogin) {
        AccountHandOver::resetPublicChat(view);
        emit LoginSuccessCompleted();
        if (kit::MainView::CHAT_PUBLIC_ONLY)
            return;
    }
    AccountHandOver::messengerLogin(view, *customer_);
}

void LoginForm::forgetPassword()
{
    const QString address = email()->text();
    if (const char* key = emailFailure(address))
        return say(qtTrId(key));
    emailRequest_.begin(
        &CustomerServices::HTTPForgetPasswordCompleted,
        [this] {
            say(service().message());
            if (service().rcode() == 1) {
                say(qtTrId("checkyouremail"));
                setCurrentState("login");
            }
        },
        [this](const char* key) { say(qtTrId(key)); });
    util::Params params{{"email", address}};
    service().forgetPassword(params);
}

void LoginForm::resendActivation()
{
    say(qtTrId("pleasewait"));
    const QString address = email()->text();
    if (const char* key = emailFailure(address))
        return say(qtTrId(key));
    const auto ended = [this](const QString& text) {
        say(text);
        setCurrentState("login");
    };
    emailRequest_.begin(
        &CustomerServices::HTTPResendEmailVerificationCompleted, [ended] { ended(service().message()); },
        [ended](const char* key) { ended(qtTrId(key)); }, AccountRequest::Failure::Fault);
    service().resendEmailVerification(address);
}

void LoginForm::saveProfile()
{
    const QString name = customerName()->text();
    const QString mobile = mobileNo()->text();
    if (name.isEmpty())
        return say(qtTrId("nameisrequired"));
    if (customer_ && name == customer_->display_name() && mobile == customer_->mobile_no())
        return say(QStringLiteral("No Change"));
    profileRequest_.begin(
        &CustomerServices::HTTPUpdateCompleted,
        [this, name, mobile] {
            say(service().message());
            // A refusal leaves the record as it was; what the server took is kept, also in the store.
            if (service().rcode() == 0 || !customer_)
                return;
            customer_->display_name(name);
            customer_->mobile_no(mobile);
            profileName()->text(name);
            profileMobile()->text(mobile);
            storeAgain(customer_.get());
        },
        [this](const char* key) { say(qtTrId(key)); });
    util::Params params{
        {"customer_id", customer_ ? customer_->customer_id() : QString()}, {"name", name}, {"mobile_no", mobile}};
    service().updateProfile(params);
    say(qtTrId("pleasewait"));
}

void LoginForm::changePassword()
{
    const QString old = oldPassword()->text();
    const QString chosen = password()->text();
    const QString retyped = repassword()->text();
    if (const char* key =
            firstFailure({{old.isEmpty(), "oldpasswordrequired"},
                          {chosen.isEmpty(), "newpasswordrequired"},
                          {chosen != retyped, "invalidandretypepassword"},
                          {old.size() < 6 || chosen.size() < 6 || retyped.size() < 6, "passwordsixchar"}}))
        return sayAboutPassword(qtTrId(key));
    passwordRequest_.begin(
        &CustomerServices::HTTPChangePasswordCompleted,
        [this, old, chosen] {
            sayAboutPassword(service().message());
            if (service().rcode() != 1)
                return;
            // The messenger and the video calls log in with the stored password, so it follows the change.
            if (customer_) {
                customer_->password(chosen);
                storeAgain(customer_.get());
            }
            AccountHandOver::messengerChangePassword(old, chosen);
        },
        [this](const char* key) { sayAboutPassword(qtTrId(key)); });
    util::Params params{
        {"customer_id", customer_ ? customer_->customer_id() : QString()}, {"password", old}, {"new_password", chosen}};
    service().changePassword(params);
    sayAboutPassword(qtTrId("pleasewait"));
}

void LoginForm::logout()
{
    setCurrentState("login");
    say(QString());
    if (kit::MainView* view = mainView()) {
        view->doLogout();
        return;
    }
    // Outside the main view nobody else ends the account.
    core::UserActivity::getInstance().saveCustomer(nullptr);
    service().logout();
}

void LoginForm::transactionHistory()
{
    const auto stored = core::UserActivity::getInstance().getCustomer();
    util::Params params{{"customer_id", stored ? stored->customer_id() : QString()}};
    service().getSummaryTransactionList(params);
}

} // namespace component
