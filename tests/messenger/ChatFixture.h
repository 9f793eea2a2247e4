#pragma once

#include "core/UserActivity.h"
#include "messenger/manager/ConnectionManager.h"
#include "messenger/manager/FriendGroupService.h"
#include "messenger/manager/MirunUserManager.h"
#include "services/Config.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

namespace messenger::testing {

/// Another user of the chat server, seen from outside the client: its account comes from the messenger
/// stand-in and its session speaks to Prosody directly.
struct Peer {
    QString id;
    QString jid;
    QString password;
    xmpp::Session session;
    QList<xmpp::Message> messages;
    QList<xmpp::Presence> presences;

    /// The received messages that carry a body.
    QList<xmpp::Message> bodies() const;
};

/// The client's messenger, logged in as Ada, against the stand-ins with a running Prosody.
class Chat : public support::ServiceClientTest {
protected:
    static constexpr auto password = "Chat-Pa55word";

    void SetUp() override;

    /// Logs the client in to the messenger server and to the chat server.
    void logInClient(const QString& email = "ada@example.test");
    /// An account of the messenger server, and so of the chat server, for `email`; none logs in.
    struct Account {
        QString id;
        QString jid;
    };
    Account account(const QString& email);
    /// A peer logged in to both.
    Peer& peer(const QString& email);
    /// A request of the messenger server, as `me`, answered with its JSON.
    json::Value call(bool post, const QString& path, const QString& me,
                     const QList<std::pair<QString, QString>>& fields);

    ConnectionManager& connection() { return ConnectionManager::getInstance(); }
    std::shared_ptr<FriendModel> me() { return MirunUserManager::getInstance().getMirunUser(); }

    std::vector<std::unique_ptr<Peer>> peers;
};

/// The body of a text message as the client sends it.
QString textBody(const QString& typed, const QString& id);
/// The text that a text message's body carries.
QString typedText(const xmpp::Message& message);

/// The result of the next friend, invitation or group action that `signal` reports.
template <class Signal>
ActionResult await(Signal signal)
{
    std::optional<ActionResult> got;
    QObject context;
    QObject::connect(&FriendGroupService::getInstance(), signal, &context,
                     [&](const ActionResult& result) { got = result; });
    EXPECT_TRUE(support::eventually([&] { return got.has_value(); }));
    return got.value_or(ActionResult{});
}

} // namespace messenger::testing
