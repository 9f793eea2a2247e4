/*
 * Turns static calls into signals of one shared object, so that the calling screens need no
 * pointer to the parts that react. Receivers connect to instance(); a signal sent before they
 * connect is lost to them.
 */
#include "component/account/AccountHandOver.h"

namespace component {

AccountHandOver& AccountHandOver::instance()
{
    return base::instance<AccountHandOver>();
}

void AccountHandOver::refreshUserMenu(kit::MainView* view)
{
    if (view)
        emit instance().userMenuStale(view);
}

void AccountHandOver::resetPublicChat(kit::MainView* view)
{
    if (view)
        emit instance().publicChatStale(view);
}

void AccountHandOver::refreshMessengerTabs(kit::MainView* view)
{
    if (view)
        emit instance().messengerTabsStale(view);
}

// A null view is passed on here rather than ending the call.
void AccountHandOver::messengerLogin(kit::MainView* view, model::Customer& customer)
{
    emit instance().messengerLoginWanted(view, &customer);
}

void AccountHandOver::messengerChangePassword(const QString& oldPassword, const QString& newPassword)
{
    emit instance().messengerPasswordChanged(oldPassword, newPassword);
}

void AccountHandOver::startMessenger(kit::MainView* view)
{
    if (view)
        emit instance().messengerStartWanted(view);
}

} // namespace component
