#include "component/account/LoginDialog.h"

#include "component/account/AccountStore.h"
#include "core/UserActivity.h"

namespace component {

using services::CustomerServices;

LoginDialog::LoginDialog(QObject* owner) : Popup(owner)
{
    message()->show(false);
    password()->masked(true);
    email()->maxLength(100);
    password()->maxLength(50);
    btnLogin()->show(false);
    connect(btnLogin(), &ui::Button::clicked, this, &LoginDialog::login);
    connect(btnClose(), &ui::Button::clicked, this, [this] { close(false); });
    const auto loginShown = QList<ui::Set>{{btnLogin(), "visible", true}, {btnLogin(), "includeInLayout", true}};
    defineStates({
        {"login", loginShown},
        {"edit_profile",
         loginShown + QList<ui::Set>{{email(), "readOnly", true},
                                     {email(), "text", QString()},
                                     {password(), "text", QString("")}},
         [this] { email()->text(customer_ ? customer_->email() : QString()); }},
        {"profile", {{email(), "visible", false}, {password(), "visible", false}}},
        {"signup", {{email(), "text", QString("")}, {password(), "text", QString("")}}},
        {"forget_password", {{password(), "visible", false}}},
    });
}

void LoginDialog::completed()
{
    customer_ = core::UserActivity::getInstance().getCustomer();
    setCurrentState(customer_ ? "edit_profile" : "login");
}

void LoginDialog::showWarning(const QString& text)
{
    message()->text(text);
    message()->show(true);
}

void LoginDialog::login()
{
    message()->show(true);
    if (email()->text().isEmpty() || password()->text().isEmpty())
        return showWarning(qtTrId("insertuidandpas"));
    request_.begin(
        &CustomerServices::HTTPLoginCompleted, [this] { answered(); },
        [this](const char* key) { showWarning(qtTrId(key)); });
    util::Params params{{"email", email()->text()}, {"password", password()->text()}};
    CustomerServices::getInstance().login(params);
    showWarning(qtTrId("pleasewait"));
}

void LoginDialog::answered()
{
    // Stored as the answer gave it, without the typed password.
    customer_ = storeCustomer(CustomerServices::getInstance().customer());
    if (!customer_) {
        showWarning(CustomerServices::getInstance().message());
        emit LoginFailCompleted();
        return;
    }
    message()->text(QString());
    message()->show(false);
    setCurrentState("profile");
    emit LoginSuccessCompleted();
    close(true);
}

} // namespace component
