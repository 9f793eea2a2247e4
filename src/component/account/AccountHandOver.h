#pragma once

#include "component/kit/MainView.h"
#include "model/Customer.h"
#include "platform/base/Instance.h"

#include <QObject>

Q_DECLARE_METATYPE(kit::MainView*)

namespace component {

/// Where the account and settings screens, and the product list after a purchase, hand on to the parts of the
/// main view and to the messenger: each
/// moment has one call here, whose signal the main view and the messenger answer. A null view means that the
/// screen stands outside the main view, and nothing is asked of it.
class AccountHandOver : public QObject {
    Q_OBJECT
public:
    static AccountHandOver& instance();

    /// The user menu rebuilds its entries: after a login or a language change.
    static void refreshUserMenu(kit::MainView* view);
    /// The public chat clears and validates itself again: after a login.
    static void resetPublicChat(kit::MainView* view);
    /// The messenger panel rebuilds its tabs: after a language change.
    static void refreshMessengerTabs(kit::MainView* view);
    /// The messenger account logs in with the customer's e-mail, password and names, and tells the messenger
    /// panel how that went.
    static void messengerLogin(kit::MainView* view, model::Customer& customer);
    /// The messenger account takes the new password, when it has a stored user.
    static void messengerChangePassword(const QString& oldPassword, const QString& newPassword);
    /// The messenger panel starts: after a subscription bought for a paid video.
    static void startMessenger(kit::MainView* view);

signals:
    void userMenuStale(kit::MainView* view);
    void publicChatStale(kit::MainView* view);
    void messengerTabsStale(kit::MainView* view);
    /// `customer` is the screen's record, for the time of the call.
    void messengerLoginWanted(kit::MainView* view, model::Customer* customer);
    void messengerPasswordChanged(const QString& oldPassword, const QString& newPassword);
    void messengerStartWanted(kit::MainView* view);

private:
    friend AccountHandOver& base::instance<AccountHandOver>();
    AccountHandOver() = default;
};

} // namespace component
