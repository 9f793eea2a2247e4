#pragma once

#include "model/Customer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ViewState.h"

#include <functional>

namespace component {

/// The fields that the account dialog and the account page share, set up alike.
struct AccountFields {
    ui::TextField& email;
    ui::TextField& customerName;
    ui::TextField& oldPassword;
    ui::TextField& password;
    ui::TextField& repassword;

    /// Masks the passwords, limits the e-mail and the name, and runs `tapped` when one of the fields is tapped.
    void setUp(const std::function<void(ui::TextField&)>& tapped) const;
    /// The settings of the profile editor but for what shows: the e-mail read-only, the passwords emptied, and the
    /// e-mail and the name empty until `fill` runs on entering it.
    QList<ui::Set> editing() const;
    /// The customer's e-mail and name, or empty fields without one.
    void fill(const model::Customer* customer) const;
};

/// What a profile shows of the customer, or blanks without one: the name, the e-mail and, where the profile has a
/// line for it, the mobile number.
void showProfile(const model::Customer* customer, ui::Label& name, ui::Label& email, ui::Label* mobile = nullptr);

/// A state's settings that show controls, with their room.
QList<ui::Set> shown(std::initializer_list<ui::Control*> controls);
/// A state's settings that empty fields.
QList<ui::Set> emptied(std::initializer_list<ui::TextField*> fields);

/// The key of the text for an e-mail address that is missing or malformed; null for a good one.
const char* emailFailure(const QString& address);

} // namespace component
