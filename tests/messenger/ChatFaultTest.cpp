/*
 * Drives the client's chat connection through servers that present the wrong certificate, stay
 * silent, send stanzas too early or are killed, and through the loss of the stored account. Most
 * tests point Config::CHAT_SERVER_HOST at a server of their own, store an account and call
 * reconnect() on the shared ConnectionManager; the host and account must be in place before that
 * call. Results are read from the session's signals, from reconnecting() and from what the server
 * saw. Where a ManualClock exists, time limits and retry periods pass when the test advances it.
 */
#include "ChatFixture.h"

#include "demo/chat/ChatServer.h"
#include "messenger/proxy/local/ChatMessageProxy.h"
#include "support/xmpp/MisbehavingChatServer.h"

#include <QTcpServer>

using namespace messenger;
using messenger::testing::Chat;

namespace {

/// Stores a messenger account as a login would, for a chat server of the test's own.
void storeAccount(const QString& jid, const QString& secret)
{
    FriendModel user;
    user.account_id(xmpp::jidNode(jid));
    user.account_service_name(jid);
    user.password(secret);
    MirunUserManager::getInstance().saveMirunUser(&user);
}

TEST(ChatLogin, ACertificateOfAnotherHostOrCaStopsItBeforeAnyPasswordIsSent)
{
    struct Case {
        const char* what;
        QStringList names;
        bool trustCa;
    };
    // Each case has one thing wrong: the first trusts the CA but names another host, the second
    // names the right host but leaves its CA unknown. A client that skipped either check would
    // fail one of them.
    const Case cases[] = {{"another host", {"chat.elsewhere.test"}, true}, {"an unknown CA", {"localhost"}, false}};
    for (const Case& test : cases) {
        demo::ChatServer server({.certificateNames = test.names});
        ASSERT_TRUE(server.addUser("ada", "pw-Ada-1")) << server.error().toStdString();
        ASSERT_TRUE(server.start()) << "Prosody cannot start: " << server.error().toStdString();
        // The variable belongs to the whole process, so the second case has to clear what the
        // first one set, and both must do so before reconnect().
        if (test.trustCa)
            qputenv("ZELVO_CA_FILE", server.caFile().toUtf8());
        else
            qunsetenv("ZELVO_CA_FILE");
        services::Config::CHAT_SERVER_HOST = server.host() + ':' + QString::number(server.port());
        storeAccount(server.jid("ada"), "pw-Ada-1");

        auto& connection = ConnectionManager::getInstance();
        QList<xmpp::Session::State> states;
        // Ends with the iteration and takes both connections along. Without it the shared session
        // would go on calling lambdas whose captured variables are gone.
        QObject context;
        QObject::connect(&connection.session(), &xmpp::Session::stateChanged, &context,
                         [&](xmpp::Session::State state) { states << state; });
        std::optional<xmpp::Session::Reason> ended;
        QObject::connect(&connection.session(), &xmpp::Session::disconnected, &context,
                         [&](xmpp::Session::Reason reason) { ended = reason; });
        connection.reconnect();
        ASSERT_EVENTUALLY(ended.has_value());
        EXPECT_EQ(*ended, xmpp::Session::Reason::TlsFailed) << test.what;
        // The states are recorded as they pass, because a look at the final state could not tell
        // whether authentication had been started on the way. The server's log confirms it from
        // the other end.
        EXPECT_FALSE(states.contains(xmpp::Session::State::Authenticating)) << test.what;
        EXPECT_FALSE(server.log().contains("SASL")) << test.what;
        EXPECT_TRUE(connection.reconnecting()) << test.what;
        // The client is waiting to try again at this point; ending that here keeps the retry out
        // of the next case.
        connection.disconnect();
    }
}

TEST(ChatLogin, AServerThatAcceptsAndSaysNothingNeverHoldsTheClientUp)
{
    support::ManualClock clock;
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> accepted;
    // The sockets are children of the QTcpServer, so the list merely refers to them. Nothing is
    // written to them, which leaves the client waiting for an answer after a successful connect.
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { accepted << silent.nextPendingConnection(); });
    services::Config::CHAT_SERVER_HOST = "127.0.0.1:" + QString::number(silent.serverPort());
    storeAccount("ada@zelvo.test", "pw");

    auto& connection = ConnectionManager::getInstance();
    connection.reconnect();
    int turns = 0;
    // The && lets turns grow only once the connection is accepted, so the condition holds at the
    // 21st check after that. A client that blocked while waiting for the server would keep the
    // checks from running.
    ASSERT_EVENTUALLY(accepted.size() == 1 && ++turns > 20) << "the event loop keeps turning";
    EXPECT_FALSE(connection.isLoggedIn());

    // Two separate waits are needed: first the session gives up on the answer, and from then on
    // the retry period runs. The second advance must not come before reconnecting() is true.
    clock.advance(xmpp::Session::AnswerLimit);
    ASSERT_EVENTUALLY(connection.reconnecting());
    clock.advance(ConnectionManager::DELAY_RECONNECTION);
    ASSERT_EVENTUALLY(accepted.size() == 2) << "tried again after one period";
}

TEST(ChatLogin, OnlyTheSecuredLoginsStanzasAreStoredAndAPeersErrorChangesNothing)
{
    support::ManualClock clock;
    // Prepared but not started: it supplies the CA, certificate and key with which the misbehaving
    // server below passes the client's TLS checks.
    demo::ChatServer certificates;
    ASSERT_TRUE(certificates.prepare()) << certificates.error().toStdString();
    qputenv("ZELVO_CA_FILE", certificates.caFile().toUtf8());
    storeAccount("ada@zelvo.test", "pw-Ada-1");
    auto& connection = ConnectionManager::getInstance();
    QList<ChatMessageEvent> messages;
    QList<MirunPresenceEvent> invitations;
    QObject context;
    QObject::connect(&connection, &ConnectionManager::onNewMessage, &context,
                     [&](const ChatMessageEvent& event) { messages << event; });
    QObject::connect(&connection, &ConnectionManager::onNewInvitation, &context,
                     [&](const MirunPresenceEvent& event) { invitations << event; });

    // The body document is text inside the stanza's own body element, so it is escaped once more
    // here. The same id marks the stanza and the document.
    const auto message = [](const char* id, const QString& text) {
        return "<message type='chat' from='bob@zelvo.test/peer' id='" + QByteArray(id) + "'><body>" +
               messenger::testing::textBody(text, id).toHtmlEscaped().toUtf8() +
               "</body><from_account_id>7</from_account_id></message>";
    };
    // Holds both a message and a presence, since the two reach the client through different
    // signals and either could slip through alone.
    const QByteArray planted = message("planted", "planted") +
                               "<presence from='bob@zelvo.test/peer'><from_account_id>7</from_account_id>"
                               "</presence>";
    // Any account can send these to the viewer's address.
    const QByteArray peerErrors =
        "<message type='error' from='bob@zelvo.test/peer' id='e1'><error type='cancel'><service-unavailable "
        "xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></message><presence type='error' "
        "from='bob@zelvo.test/peer'><error type='cancel'><remote-server-not-found "
        "xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></presence>";
    const QByteArray afterLogin = peerErrors + message("genuine", "hello");
    using Script = support::MisbehavingChatServer::Script;
    // The planted stanzas come in plain text, in plain text right behind the go-ahead for TLS, and
    // encrypted but ahead of the login. In the second case the client is expected to give up the
    // connection; in the others it drops the stanzas and logs in.
    const struct {
        const char* where;
        Script script;
        bool logsIn;
    } cases[] = {
        {"before the features", {.beforeFeatures = planted, .afterLogin = afterLogin}, true},
        {"in the read of <proceed/>", {.afterProceed = planted, .afterLogin = afterLogin}, false},
        {"after TLS, before authentication", {.afterTls = planted, .afterLogin = afterLogin}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.where);
        // The invitations are not cleared, because that list has to stay empty over the whole
        // loop.
        messages.clear();
        support::MisbehavingChatServer server(certificates.certificateFile(), certificates.keyFile(), test.script,
                                              "pw-Ada-1");
        services::Config::CHAT_SERVER_HOST = server.hostAndPort();
        connection.reconnect();
        if (test.logsIn) {
            // The peer errors are sent ahead of this message, so its arrival shows that the client
            // has already been through them.
            ASSERT_EVENTUALLY(!messages.empty());
            EXPECT_EQ(messages[0].chatMessageBody->decodedText(), "hello");
            // The peer's errors came first; a period later the same connection is still the only one.
            clock.advance(2 * ConnectionManager::DELAY_RECONNECTION);
            support::processEvents();
            EXPECT_TRUE(connection.isLoggedIn());
            EXPECT_FALSE(connection.reconnecting());
            EXPECT_EQ(server.connections(), 1);
        } else {
            ASSERT_EVENTUALLY(connection.reconnecting());
            EXPECT_EQ(server.logins(), 0);
        }
        EXPECT_EQ(messages.size(), test.logsIn ? 1 : 0);
        EXPECT_TRUE(invitations.empty());
        // Rows of earlier cases remain in the table, so the check looks for the planted id instead
        // of counting rows.
        const Rows stored = SqlDataManager::instance().select(ChatMessageProxy::TABLE).value_or(Rows{});
        EXPECT_TRUE(
            std::ranges::none_of(stored, [](const Row& row) { return row.value("chat_message_id") == "planted"; }));
        connection.disconnect();
    }
    qunsetenv("ZELVO_CA_FILE");
}

class ChatRestart : public Chat {
protected:
    // A member is built before SetUp() runs, so the timers that start during the login already
    // follow this clock.
    support::ManualClock clock;
};

TEST_F(ChatRestart, AfterProsodyIsKilledAndStartedAgainTheClientIsBackWithinOnePeriod)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    servers.chat()->kill();
    // The client has to notice the loss before the clock moves; otherwise the period would pass
    // before the retry timer had started.
    ASSERT_EVENTUALLY(!connection().isLoggedIn() && connection().reconnecting());
    ASSERT_TRUE(servers.chat()->start()) << servers.chat()->error().toStdString();
    clock.advance(ConnectionManager::DELAY_RECONNECTION);
    ASSERT_EVENTUALLY(connection().isLoggedIn());
    EXPECT_FALSE(connection().reconnecting());
}

TEST_F(Chat, WithoutAStoredAccountTheTimerTicksDoNothing)
{
    support::ManualClock clock;
    // Nothing is expected to listen on port 1, so the attempt fails and leaves a retry pending.
    // The account is removed after that, which makes the timer tick with nobody to log in.
    services::Config::CHAT_SERVER_HOST = "127.0.0.1:1";
    storeAccount("ada@zelvo.test", "pw");
    connection().reconnect();
    ASSERT_EVENTUALLY(connection().reconnecting());
    MirunUserManager::getInstance().saveMirunUser(nullptr);
    clock.advance(3 * ConnectionManager::DELAY_RECONNECTION);
    support::processEvents();
    EXPECT_EQ(connection().session().state(), xmpp::Session::State::Disconnected);
}

} // namespace
