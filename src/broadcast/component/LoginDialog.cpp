/*
 * Checks the two fields, sends them to the shared customer service and waits for one answer. An
 * answer with a customer stores a copy of the record and closes the dialog; one without leaves it
 * open with a message, ready for another try.
 */
#include "broadcast/component/LoginDialog.h"

#include "broadcast/core/UserActivity.h"
#include "services/CustomerServices.h"
#include "util/StringUtil.h"

namespace broadcast {

LoginDialog::LoginDialog(QObject* owner) : ui::Popup(owner)
{
    email()->prompt("E-mail");
    password()->prompt("Password");
    password()->masked(true);
    btnLogin()->label("Login");
    connect(btnLogin(), &ui::Button::clicked, this, &LoginDialog::login);
}

void LoginDialog::login()
{
    // The trimmed text serves this check alone: a field of blanks counts as empty, but a filled
    // one is sent as typed.
    if (util::StringUtil::trim(email()->text()).isEmpty()) {
        message()->text("Email is mandatory");
        return;
    }
    if (util::StringUtil::trim(password()->text()).isEmpty()) {
        message()->text("Password is mandatory");
        return;
    }
    auto& customers = services::CustomerServices::getInstance();
    // Pressing Login again before the answer replaces the older wait, so one completion isn't
    // handled twice.
    disconnect(waiting_);
    // Copied now because the fields stay editable while the request runs; what is stored and
    // reported must be what was sent.
    const QString typedEmail = email()->text(), typedPassword = password()->text();
    waiting_ = connect(&customers, &services::CustomerServices::HTTPLoginCompleted, this,
                       [this, &customers, typedEmail, typedPassword] {
                           disconnect(waiting_);
                           const auto& found = customers.customer();
                           if (!found) {
                               message()->text("Invalid user id and password");
                               return;
                           }
                           // The answer's whole record, so that the rest of the client finds all it knows.
                           const auto stored = model::copy(*found);
                           stored->password(typedPassword);
                           UserActivity::getInstance().saveCustomer(*stored);
                           close(true, QVariantMap{{"email", typedEmail}, {"password", typedPassword}});
                       });
    util::Params params{{"email", typedEmail}, {"password", typedPassword}};
    customers.login(params);
    message()->text("Please wait...");
}

} // namespace broadcast
