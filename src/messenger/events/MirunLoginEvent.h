#pragma once

#include "messenger/models/FriendModel.h"

#include <memory>

namespace messenger {

/// The outcome of a messenger login or password change, and the chat server's forced log-out.
struct MirunLoginEvent {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString rcode MEMBER rcode)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QObject* mirunAccount READ account)

public:
    static constexpr auto ON_LOGGED_IN = "onLoggedIn";
    static constexpr auto ON_LOGIN_FAILED = "onLogedInFailed";
    static constexpr auto ON_CHANGE_PASSWORD_SUCCEED = "onChangePasswordSucceed";
    static constexpr auto ON_CHANGE_PASSWORD_FAILED = "onChangePasswordFailed";
    static constexpr auto ON_LOGIN_OTHER_DEVICE = "onLoggedinOtherDevice";
    static constexpr auto ON_LOGGED_OUT = "onLoggedOut";

    QString type;
    std::shared_ptr<FriendModel> mirunAccount;
    QString rcode;
    QString message;

    QObject* account() const { return mirunAccount.get(); }
};

} // namespace messenger
