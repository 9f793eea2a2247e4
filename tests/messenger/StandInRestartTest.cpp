#include "ChatFixture.h"

#include "demo/Servers.h"

#include <QTemporaryDir>

using namespace messenger;

namespace {

/// The client's messenger against stand-ins of the test's own, which it stops and starts again in their places,
/// as `zelvo-demo` comes back with the settings it printed.
class StandInRestart : public messenger::testing::Chat {
protected:
    void restart()
    {
        // The old servers go first, because the new ones are to take over their ports.
        own.reset();
        own = std::make_unique<demo::Servers>(places);
        QString why;
        ASSERT_TRUE(own->startChat(&why)) << "Prosody cannot start: " << why.toStdString();
        places.http = own->http().port();
        places.chat = own->chat()->port();
        for (const auto& [name, value] : own->clientEnvironment())
            qputenv(name.constData(), value);
        services::Config::reset();
    }

    static QString accountIdOf(const json::Value& answer)
    {
        const json::Value* account = json::member(answer, "account");
        return account ? json::toText(*json::member(*account, "account_id")) : QString();
    }

    support::ManualClock clock;
    // Declared before places, which takes its path from it, and destroyed after own, so the folder
    // outlasts the servers.
    QTemporaryDir kept;
    demo::ServerPlaces places{.caFile = kept.filePath("ca.crt")};
    std::unique_ptr<demo::Servers> own;
};

} // namespace

TEST_F(StandInRestart, ARunningClientsMessengerLogsInAgainAsTheAccountItHadWithItsFriend)
{
    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_NO_FATAL_FAILURE(logInClient());
    const QString ada = me()->account_id();
    const auto logInBob = [this] {
        return accountIdOf(call(true, "users/authentication/zelvo", {},
                                {{"user_email", "bob@example.test"}, {"user_pass", password}}));
    };
    const QString bob = logInBob();
    call(true, "users/friend/addfriend/", ada, {{"friend_account_id", bob}});
    call(true, "users/account/profile/", ada, {{"viewer_account_id", bob}, {"reply_status", "accept"}});

    ASSERT_NO_FATAL_FAILURE(restart());
    // Waiting for the drop first keeps the next check from passing on the old connection.
    ASSERT_EVENTUALLY(!connection().isLoggedIn());
    // The manual clock jumps over the reconnection delay instead of waiting it out.
    clock.advance(ConnectionManager::DELAY_RECONNECTION);
    EXPECT_EVENTUALLY(connection().isLoggedIn()) << "the chat server still knows the account";

    const json::Value friends = call(true, "users/friend/friendlist/", ada, {});
    const json::Value* items = json::member(friends, "items");
    ASSERT_TRUE(items && items->is_array()) << QString::fromUtf8(json::dump(friends)).toStdString();
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ(json::toText(*json::member(items->at(0), "account_id")), bob);
    EXPECT_EQ(logInBob(), bob) << "a login of a known address is that account, not a new one";
}
