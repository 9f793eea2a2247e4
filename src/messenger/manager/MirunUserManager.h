#pragma once

#include "messenger/events/MirunLoginEvent.h"
#include "platform/base/Instance.h"

#include <QObject>

namespace messenger {

/// The user's own account on the messenger server, derived from the customer's: its login, its password change,
/// and the stored account that the chat connection and every request name as "me".
///
/// An account belongs to one customer: a stored account whose e-mail is not the stored customer's is dropped
/// before anything uses it, and a login for a different customer drops it before it is sent.
class MirunUserManager : public QObject {
    Q_OBJECT
public:
    enum LoginStatus { LOGGED_IN = 0, LOGGED_IN_FAILED = 1, NOT_LOGGED_IN = 2 };
    Q_ENUM(LoginStatus)

    /// Transport failures of a login are sent again this many times.
    static constexpr int LoginRetries = 4;

    static MirunUserManager& getInstance();

    /// Logs in with the customer's e-mail, password and names; the device id defaults to the time in milliseconds.
    void doLogin(const QString& email, const QString& password, const QString& firstName, const QString& lastName = "",
                 const QString& displayName = "", const QString& deviceId = "");
    void changePassword(const QString& oldPassword, const QString& newPassword);

    /// The stored account, a new record at each call; null when none is stored or it is another customer's.
    std::shared_ptr<FriendModel> getMirunUser();
    /// Stores the account; null clears it, which also ends the chat session.
    void saveMirunUser(const FriendModel* user);

    const std::shared_ptr<FriendModel>& userAccount() const { return userAccount_; }
    LoginStatus loggedinStatus() const { return loggedinStatus_; }

signals:
    void onLoggedIn(const messenger::MirunLoginEvent& event);
    void onLogedInFailed(const messenger::MirunLoginEvent& event);
    void onChangePasswordSucceed(const messenger::MirunLoginEvent& event);
    void onChangePasswordFailed(const messenger::MirunLoginEvent& event);
    /// The stored account was replaced or cleared.
    void storedUserChanged();

private:
    friend MirunUserManager& base::instance<MirunUserManager>();
    MirunUserManager();

    struct Login {
        QString email, password, firstName, lastName, displayName, deviceId;
        int retries = 0;
    };
    void send(const std::shared_ptr<Login>& login);
    void loggedIn(const Login& login, const QString& deviceId, const json::Value& answer);
    void failed(const QString& rcode, const QString& message);

    std::shared_ptr<FriendModel> userAccount_;
    LoginStatus loggedinStatus_ = NOT_LOGGED_IN;
};

} // namespace messenger
