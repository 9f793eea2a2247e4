/*
 * Prepares the text fields shared by the account screens and builds the setting lists their view
 * states are made of. The lists only describe changes, which take effect when a state that holds
 * them is entered, while setUp, fill and showProfile act on the controls at once.
 */
#include "component/account/AccountFields.h"

#include "component/account/AccountRequest.h"
#include "util/StringUtil.h"

namespace component {

void AccountFields::setUp(const std::function<void(ui::TextField&)>& tapped) const
{
    for (ui::TextField* field : {&oldPassword, &password, &repassword})
        field->masked(true);
    email.maxLength(100);
    customerName.maxLength(60);
    // Each handler copies `tapped` and the field's pointer, so neither the caller's function nor
    // this struct has to outlive the call.
    for (ui::TextField* field : {&email, &customerName, &oldPassword, &password, &repassword})
        QObject::connect(field, &ui::TextField::activated, field, [field, tapped] { tapped(*field); });
}

QList<ui::Set> AccountFields::editing() const
{
    return emptied({&oldPassword, &password, &repassword}) +
           QList<ui::Set>{{&email, "readOnly", true}, {&email, "text", QString()}, {&customerName, "text", QString()}};
}

void AccountFields::fill(const model::Customer* customer) const
{
    email.text(customer ? customer->email() : QString());
    customerName.text(customer ? customer->display_name() : QString());
}

void showProfile(const model::Customer* customer, ui::Label& name, ui::Label& email, ui::Label* mobile)
{
    name.text(customer ? customer->display_name() : QString());
    email.text(customer ? customer->email() : QString());
    if (mobile)
        mobile->text(customer ? customer->mobile_no() : QString());
}

QList<ui::Set> shown(std::initializer_list<ui::Control*> controls)
{
    QList<ui::Set> sets;
    for (ui::Control* control : controls)
        sets << ui::Set{control, "visible", true} << ui::Set{control, "includeInLayout", true};
    return sets;
}

QList<ui::Set> emptied(std::initializer_list<ui::TextField*> fields)
{
    QList<ui::Set> sets;
    for (ui::TextField* field : fields)
        sets << ui::Set{field, "text", QString("")};
    return sets;
}

// The order matters: an empty address is no valid one either, so testing the format first would
// report "invalidemailformat" where "emailisrequired" is meant.
const char* emailFailure(const QString& address)
{
    return firstFailure(
        {{address.isEmpty(), "emailisrequired"}, {!util::StringUtil::isValidEmail(address), "invalidemailformat"}});
}

} // namespace component
