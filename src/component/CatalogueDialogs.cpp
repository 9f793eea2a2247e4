/*
 * Gates actions that need a customer: loggedInOrAsked tests for a stored one with an id, and
 * otherwise opens the login dialog and returns false at once. It does not wait for the login or
 * resume the action afterwards.
 */
#include "component/CatalogueDialogs.h"

#include "core/UserActivity.h"

namespace component {

bool customerLoggedIn()
{
    const auto customer = core::UserActivity::getInstance().getCustomer();
    return customer && !customer->customer_id().isEmpty();
}

ui::Popup* openLoginDialog(QQuickItem& owner)
{
    if (!CatalogueDialogs::loginDialog)
        return nullptr;
    ui::Popup* dialog = CatalogueDialogs::loginDialog(&owner);
    if (!dialog)
        return nullptr;
    dialog->setSize(owner.size());
    // The dialog deletes itself after closing, so callers must not keep the raw pointer beyond
    // that.
    QObject::connect(dialog, &ui::Popup::closed, dialog, &QObject::deleteLater);
    dialog->open(&owner, false);
    return dialog;
}

bool loggedInOrAsked(QQuickItem& owner)
{
    if (customerLoggedIn())
        return true;
    openLoginDialog(owner);
    return false;
}

} // namespace component
