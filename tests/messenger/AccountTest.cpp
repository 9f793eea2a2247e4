/*
 * Exercises login, password change, the stored account and uploads of the messenger client against
 * the fixture's HTTP server. The user manager and core::UserActivity are shared instances, so the
 * tests watch them through Outcomes, which collects the manager's signals while it is in scope,
 * and through the account they hand back. logIn() is the usual first step: it starts a login,
 * waits for either outcome and returns the account. What was sent is checked afterwards from the
 * server's record.
 */
#include "core/UserActivity.h"
#include "messenger/config/APIService.h"
#include "messenger/manager/MirunUserManager.h"
#include "messenger/utils/HttpUtil.h"
#include "platform/storage/Preferences.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

#include <QFile>
#include <QTemporaryDir>

using namespace messenger;

namespace {

constexpr auto email = "ada@example.test";
constexpr auto password = "Secret-Pa55";

/// The outcomes a manager reports.
struct Outcomes {
    // Has to be constructed before the call it is to observe, since a signal sent earlier is not
    // collected.
    Outcomes()
    {
        auto& manager = MirunUserManager::getInstance();
        QObject::connect(&manager, &MirunUserManager::onLoggedIn, &context,
                         [this](const MirunLoginEvent& event) { loggedIn << event; });
        QObject::connect(&manager, &MirunUserManager::onLogedInFailed, &context,
                         [this](const MirunLoginEvent& event) { failed << event; });
        QObject::connect(&manager, &MirunUserManager::onChangePasswordSucceed, &context,
                         [this](const MirunLoginEvent& event) { changed << event; });
        QObject::connect(&manager, &MirunUserManager::onChangePasswordFailed, &context,
                         [this](const MirunLoginEvent& event) { notChanged << event; });
    }
    // Receiver of all four connections: when it is destroyed they end, so the lambdas cannot write
    // to lists that are gone. As a QObject it also keeps Outcomes from being copied, which would
    // leave the lambdas filling the first object.
    QObject context;
    QList<MirunLoginEvent> loggedIn, failed, changed, notChanged;
};

class Account : public support::ServiceClientTest {
protected:
    // The customer id is the same for each address, so the email is all that sets two stored
    // customers apart.
    void storeCustomer(const QString& address)
    {
        model::Customer customer;
        customer.email(address);
        customer.customer_id("10001");
        core::UserActivity::getInstance().saveCustomer(&customer);
    }

    // Null stands both for a failed login and for no outcome in time. The collector is local, so
    // each call sees its own login only, and a test may keep another Outcomes beside it.
    std::shared_ptr<FriendModel> logIn(const QString& address = email)
    {
        Outcomes outcomes;
        MirunUserManager::getInstance().doLogin(address, password, "Ada", "Lovelace", "Ada L.");
        if (!support::eventually([&] { return !outcomes.loggedIn.isEmpty() || !outcomes.failed.isEmpty(); }) ||
            outcomes.loggedIn.isEmpty())
            return nullptr;
        return outcomes.loggedIn.first().mirunAccount;
    }

    QList<demo::Received> logins() { return servers.http().receivedAt("users/authentication/zelvo"); }
};

TEST_F(Account, ALoginKeepsTheAccountWithThePasswordTypedAndAFreshDeviceId)
{
    // Taken before the login, because the device id is expected to be a time in milliseconds no
    // earlier than this, which shows that it was made for this login.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const auto user = logIn();
    ASSERT_TRUE(user);
    ASSERT_EQ(logins().size(), 1);
    const demo::Received sent = logins().first();
    EXPECT_EQ(sent.fields.value("user_email"), email);
    EXPECT_EQ(sent.fields.value("device_name"), "mobile-device-zelvo");
    EXPECT_EQ(sent.fields.value("lang"), "en-US");
    EXPECT_GE(sent.fields.value("device_id").toLongLong(), before);

    const auto stored = MirunUserManager::getInstance().getMirunUser();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->account_id(), servers.messenger().accountByEmail(email)->id);
    EXPECT_EQ(stored->account_service_name(), stored->account_id() + "@zelvo.test");
    EXPECT_EQ(stored->password(), password);
    EXPECT_EQ(stored->device_id(), sent.fields.value("device_id"));
    EXPECT_FALSE(stored->profile_picture()) << "the answer's picture object is not taken";
    EXPECT_TRUE(stored->about_me().isNull()) << "a null of the answer leaves the field unset";
    EXPECT_EQ(MirunUserManager::getInstance().loggedinStatus(), MirunUserManager::LOGGED_IN);

    // Reads the preferences file itself, because the account handed out above already carries the
    // password in plain form and could not show how it is stored.
    QFile file(storage::Preferences::instance().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(password)) << "the stored password is sealed";
}

TEST_F(Account, TransportFailuresAreTriedFourTimesMore)
{
    servers.http().setFault("/1.0/api/users/authentication/", {demo::Fault::Failing});
    int requests = 0;
    QObject::connect(&servers.http(), &demo::HttpServer::requested, [&](const QString&) {
        // The first try and four retries make five requests. The fault is lifted at the fifth, so
        // the login succeeds on its last chance; one retry fewer would make it fail.
        if (++requests == 5)
            servers.http().setFault("/1.0/api/users/authentication/", {});
    });
    EXPECT_TRUE(logIn());
    EXPECT_EQ(logins().size(), 5);

    servers.http().setFault("/1.0/api/users/authentication/", {demo::Fault::Failing});
    // Clears the five requests of the first login, so the count below belongs to the second one
    // alone.
    servers.http().forget();
    // The handler above is still connected. Starting from 10, the next request makes 11, so the
    // comparison with 5 does not match again and the fault stays.
    requests = 10;
    Outcomes outcomes;
    MirunUserManager::getInstance().doLogin("other@example.test", password, "O");
    ASSERT_EVENTUALLY(outcomes.failed.size() == 1);
    // Lets a sixth request show itself, if there were one, before the requests are counted.
    support::processEvents();
    EXPECT_EQ(logins().size(), 5) << "a later login gets its own four retries";
    EXPECT_EQ(outcomes.failed.first().rcode, "FAILED");
    EXPECT_TRUE(outcomes.failed.first().message.contains(':'));
    EXPECT_TRUE(outcomes.loggedIn.isEmpty());
}

TEST_F(Account, ARefusedLoginKeepsTheStoredAccount)
{
    ASSERT_TRUE(logIn());
    Outcomes outcomes;
    MirunUserManager::getInstance().doLogin(email, "wrong", "Ada");
    ASSERT_EVENTUALLY(outcomes.failed.size() == 1);
    EXPECT_EQ(outcomes.failed.first().rcode, "FAILED");
    // The status follows the latest attempt while the stored account is still that of the earlier
    // login, so having an account does not imply LOGGED_IN.
    EXPECT_EQ(MirunUserManager::getInstance().loggedinStatus(), MirunUserManager::LOGGED_IN_FAILED);
    ASSERT_TRUE(MirunUserManager::getInstance().getMirunUser());
    EXPECT_EQ(MirunUserManager::getInstance().getMirunUser()->password(), password);
}

TEST_F(Account, APasswordChangeSendsNothingWithoutAnAccountAndKeepsTheNewPassword)
{
    // Listens through the whole test, the login included; only changed and notChanged are looked
    // at.
    Outcomes outcomes;
    MirunUserManager::getInstance().changePassword(password, "n3w-Password");
    support::processEvents();
    EXPECT_TRUE(servers.http().receivedAt("").isEmpty());

    ASSERT_TRUE(logIn());
    MirunUserManager::getInstance().changePassword(password, "n3w-Password");
    ASSERT_EVENTUALLY(outcomes.changed.size() == 1);
    EXPECT_EQ(MirunUserManager::getInstance().getMirunUser()->password(), "n3w-Password");
    // The password is n3w-Password by now, so the old one given here is wrong and the change is
    // refused.
    MirunUserManager::getInstance().changePassword("not it", "other");
    ASSERT_EVENTUALLY(outcomes.notChanged.size() == 1);
}

TEST_F(Account, AnotherCustomersAccountIsDroppedBeforeUse)
{
    storeCustomer(email);
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(MirunUserManager::getInstance().getMirunUser());
    // Neither a logout nor a login follows. A customer with a different email is enough for the
    // manager to give no account, and the second check asks the preferences directly.
    storeCustomer("someone.else@example.test");
    EXPECT_FALSE(MirunUserManager::getInstance().getMirunUser());
    EXPECT_FALSE(core::UserActivity::getInstance().getMirunUser()) << "and it is gone from the preferences";

    storeCustomer(email);
    ASSERT_TRUE(logIn());
    // The delay keeps the answer away until after the next check, so an account missing there was
    // dropped by doLogin() itself.
    servers.http().setFault("/1.0/api/users/authentication/", {demo::Fault::Late, 300ms});
    Outcomes outcomes;
    MirunUserManager::getInstance().doLogin("someone.else@example.test", password, "S");
    EXPECT_FALSE(core::UserActivity::getInstance().getMirunUser()) << "dropped before the answer";
    ASSERT_EVENTUALLY(outcomes.loggedIn.size() == 1);
    // The stored customer still has the first address here, yet the new account is returned: this
    // getter gives what is stored without matching it to the customer.
    EXPECT_EQ(core::UserActivity::getInstance().getMirunUser()->email(), "someone.else@example.test");
}

TEST_F(Account, RequestsCarryEnglishAndIdsStayOneSegment)
{
    ASSERT_TRUE(logIn());
    // Left as they are, the slash, question mark and hash would split the id into a further
    // segment, a query and a fragment; escaped, they stay part of it.
    const QString url = APIService::api(APIService::PATH_FRIEND_LIST, "a/b?c=d#e");
    EXPECT_TRUE(url.endsWith("friendlist/a%2Fb%3Fc%3Dd%23e")) << url.toStdString();
    bool answered = false;
    // The caller's own lang is replaced: zh_CN goes in here and the server receives en-US.
    auto* reply = HttpUtil::sendHttpRequest(url, {{"lang", "zh_CN"}, {"account_id", "x"}});
    QObject::connect(reply, &http::Reply::finished, [&] { answered = true; });
    ASSERT_EVENTUALLY(answered);
    // The stand-in sees the path decoded: the whole id is in it, and none of it became a query.
    const auto sent = servers.http().receivedAt("friend/friendlist/a/b?c=d#e");
    ASSERT_EQ(sent.size(), 1) << servers.http().received().last().path.toStdString();
    EXPECT_EQ(sent.first().fields.value("lang"), "en-US");
    // Had the question mark gone out unescaped, c would have arrived as a field of its own.
    EXPECT_FALSE(sent.first().fields.contains("c"));
}

TEST(AccountRecord, TakesEachFieldOfItsNameAndLeavesTheRestUnset)
{
    FriendModel user;
    // A number and a boolean are kept as text, 42 as "42" and true as "true". An object is not
    // turned into text, so the picture stays unset, the unknown name has no effect, and the absent
    // email stays null.
    user.setViewValuesFromObject(json::Value{{"account_id", 42},
                                             {"full_name", "Ada"},
                                             {"count_friends", true},
                                             {"profile_picture", {{"path", "p/"}}},
                                             {"unknown", "x"}});
    EXPECT_EQ(user.account_id(), "42");
    EXPECT_EQ(user.full_name(), "Ada");
    EXPECT_EQ(user.count_friends(), "true");
    EXPECT_FALSE(user.profile_picture());
    EXPECT_TRUE(user.email().isNull());
}

} // namespace

namespace {

TEST_F(Account, UploadsAreMultipartWithTheCredentialAndCanBeFetched)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("IMG.jpg");
    // Holds bytes that are hard on multipart handling: a zero byte in the middle, and a line break
    // followed by two dashes, which is how a boundary begins.
    static const char head[] = "\xff\xd8\xff\xe0\0 picture bytes \r\n--not-a-boundary\r\n";
    // The length is given because a plain C string would end at the zero byte; the - 1 leaves out
    // the terminator that sizeof counts.
    const QByteArray picture = QByteArray(head, sizeof head - 1) + "end";
    {
        // The inner scope closes the file and so writes out its buffer before the upload reads it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(picture);
    }
    std::optional<json::Value> answer;
    auto* reply = HttpUtil::uploadFileNew(APIService::api(APIService::PATH_CHAT_UPLOAD_PHOTO), {}, file, "image_file");
    QObject::connect(reply, &http::Reply::finished, [&](const QByteArray& body) { answer = json::parse(body); });
    ASSERT_EVENTUALLY(answer.has_value());
    ASSERT_EQ(json::toText((*answer)["rcode"]), "OK");
    const QString id = json::toText((*answer)["image_id"]);
    EXPECT_EQ(servers.messenger().upload(id), picture);
    const demo::Received sent = servers.http().receivedAt("users/upload/photo").first();
    EXPECT_EQ(sent.headers.value("enctype"), "multipart/form-data");

    QByteArray fetched;
    // The id from the upload's answer completes the image address, so this also shows that the id
    // can be used for fetching.
    auto* download = http::Client::instance().get({QUrl(APIService::PATH_MEDIA_MESSAGE_IMAGES_URL() + id), {}});
    QObject::connect(download, &http::Reply::finished, [&](const QByteArray& body) { fetched = body; });
    ASSERT_EVENTUALLY(!fetched.isEmpty());
    EXPECT_EQ(fetched, picture);

    int status = 0;
    // The same upload sent through http::Client without HttpUtil gets 401, so it is HttpUtil that
    // adds the credential and not the client.
    auto* anonymous = http::Client::instance().upload({QUrl(APIService::api(APIService::PATH_CHAT_UPLOAD_PHOTO)), {}},
                                                      {}, "image_file", file);
    QObject::connect(anonymous, &http::Reply::failed, [&](const QString&, int code) { status = code; });
    ASSERT_EVENTUALLY(status != 0);
    EXPECT_EQ(status, 401);
}

} // namespace
