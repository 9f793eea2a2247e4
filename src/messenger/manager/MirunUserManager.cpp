#include "messenger/manager/MirunUserManager.h"

#include "core/UserActivity.h"
#include "manager/LanguageManager.h"
#include "messenger/config/APIService.h"
#include "messenger/proxy/core/SqlDataManager.h"
#include "messenger/proxy/local/Tables.h"
#include "messenger/utils/HttpUtil.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"

namespace messenger {
namespace {

core::UserActivity& preferences()
{
    return core::UserActivity::getInstance();
}

QString text(const json::Value& answer, const char* key)
{
    const json::Value* value = json::member(answer, key);
    return value ? json::toText(*value) : QString();
}

bool sameAddress(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

MirunUserManager& MirunUserManager::getInstance()
{
    return base::instance<MirunUserManager>();
}

MirunUserManager::MirunUserManager()
{
    userAccount_ = getMirunUser();
    loggedinStatus_ = userAccount_ ? LOGGED_IN : NOT_LOGGED_IN;
}

std::shared_ptr<FriendModel> MirunUserManager::getMirunUser()
{
    auto user = preferences().getMirunUser();
    if (!user)
        return nullptr;
    const auto customer = preferences().getCustomer();
    if (customer && !user->email().isEmpty() && !sameAddress(customer->email(), user->email())) {
        qCDebug(debugLog) << "The stored messenger account is another customer's; it is dropped";
        saveMirunUser(nullptr);
        return nullptr;
    }
    return user;
}

void MirunUserManager::saveMirunUser(const FriendModel* user)
{
    preferences().saveMirunUser(user);
    emit storedUserChanged();
}

void MirunUserManager::doLogin(const QString& email, const QString& password, const QString& firstName,
                               const QString& lastName, const QString& displayName, const QString& deviceId)
{
    if (const auto stored = preferences().getMirunUser(); stored && !sameAddress(stored->email(), email))
        saveMirunUser(nullptr);
    send(std::make_shared<Login>(Login{email, password, firstName, lastName, displayName, deviceId}));
}

void MirunUserManager::send(const std::shared_ptr<Login>& login)
{
    const QString deviceId =
        login->deviceId.isEmpty() ? QString::number(base::Clock::current().now().toMSecsSinceEpoch()) : login->deviceId;
    http::Reply* reply =
        HttpUtil::postHTTPRequest(APIService::api(APIService::PATH_USER_LOGIN), {{"user_email", login->email},
                                                                                 {"user_pass", login->password},
                                                                                 {"first_name", login->firstName},
                                                                                 {"last_name", login->lastName},
                                                                                 {"display_name", login->displayName},
                                                                                 {"device_name", "mobile-device-zelvo"},
                                                                                 {"device_id", deviceId}});
    connect(reply, &http::Reply::finished, this, [this, login, deviceId](const QByteArray& body) {
        const auto answer = HttpUtil::responseJSON(body);
        if (!answer)
            return;
        if (text(*answer, "rcode") == "OK")
            loggedIn(*login, deviceId, *answer);
        else
            failed(text(*answer, "rcode"), text(*answer, "message"));
    });
    connect(reply, &http::Reply::failed, this, [this, login](const QString& error, int) {
        if (login->retries < LoginRetries) {
            ++login->retries;
            send(login);
            return;
        }
        failed("FAILED", manager::LanguageManager::instance().getTranslation("httprequesterror") + ':' + error);
    });
}

void MirunUserManager::loggedIn(const Login& login, const QString& deviceId, const json::Value& answer)
{
    auto user = std::make_shared<FriendModel>();
    if (const json::Value* account = json::member(answer, "account"))
        user->setViewValuesFromObject(*account);
    user->password(login.password);
    user->device_id(deviceId);
    // A different account must not see what the store holds of the one before.
    if (SqlDataManager::instance().isOpen() && !user->account_id().isEmpty())
        Tables::openFor(user->account_id());
    userAccount_ = user;
    saveMirunUser(user.get());
    loggedinStatus_ = LOGGED_IN;
    emit onLoggedIn({MirunLoginEvent::ON_LOGGED_IN, user, text(answer, "rcode"), text(answer, "message")});
}

void MirunUserManager::failed(const QString& rcode, const QString& message)
{
    loggedinStatus_ = LOGGED_IN_FAILED;
    emit onLogedInFailed({MirunLoginEvent::ON_LOGIN_FAILED, nullptr, rcode, message});
}

void MirunUserManager::changePassword(const QString& oldPassword, const QString& newPassword)
{
    const auto stored = getMirunUser();
    if (!stored)
        return;
    http::Reply* reply =
        HttpUtil::postHTTPRequest(APIService::api(APIService::PATH_USER_CHANGE_PASSWORD, stored->account_id()),
                                  {{"old_pass", oldPassword}, {"new_pass", newPassword}});
    connect(reply, &http::Reply::finished, this, [this, newPassword](const QByteArray& body) {
        const auto answer = HttpUtil::responseJSON(body);
        if (!answer)
            return;
        const QString rcode = text(*answer, "rcode");
        if (rcode != "OK") {
            emit onChangePasswordFailed(
                {MirunLoginEvent::ON_CHANGE_PASSWORD_FAILED, nullptr, rcode, text(*answer, "message")});
        } else if (!userAccount_) {
            emit onChangePasswordFailed(
                {MirunLoginEvent::ON_CHANGE_PASSWORD_FAILED, nullptr, "FAILED", "Unable to find customer"});
        } else {
            userAccount_->password(newPassword);
            saveMirunUser(userAccount_.get());
            emit onChangePasswordSucceed(
                {MirunLoginEvent::ON_CHANGE_PASSWORD_SUCCEED, userAccount_, rcode, text(*answer, "message")});
        }
    });
    connect(reply, &http::Reply::failed, this, [this](const QString& error, int) {
        emit onChangePasswordFailed({MirunLoginEvent::ON_CHANGE_PASSWORD_FAILED, nullptr, {}, error});
    });
}

} // namespace messenger
