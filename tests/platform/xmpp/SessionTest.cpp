/*
 * Drives a Session over real local sockets and checks what it reports. The peer is the demo chat
 * server, a listener that stays silent, a scripted server without TLS, or one that plants stanzas
 * at chosen points of the login. Signals flow from the session into a Recorder's lists, and the
 * tests wait on those lists while events are processed. The trusted CA travels through the
 * process-wide variable ZELVO_CA_FILE, which has to be set before a login that should get through
 * TLS. Where time matters, a ManualClock moves the session's limits by hand.
 */
#include "platform/xmpp/Session.h"
#include "demo/chat/ChatServer.h"
#include "platform/xmpp/StreamLimits.h"
#include "support/Testing.h"
#include "support/xmpp/MisbehavingChatServer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

using namespace xmpp;
using Reason = Session::Reason;
using State = Session::State;

namespace {

// Serves for the accounts and the logins, and is also searched for in the bytes a client sent, so
// it should be a text that cannot turn up there by chance.
constexpr auto password = "s3cret-Passw0rd";

/// Records what a session reports.
struct Recorder {
    // Connects at once, so a recorder has to exist before login() is called, or the first states
    // are missed.
    explicit Recorder(Session& session)
    {
        QObject::connect(&session, &Session::stateChanged, &context, [this](State state) { states << state; });
        // Reason and detail are appended together, so the same index in both lists describes the
        // same end.
        QObject::connect(&session, &Session::disconnected, &context, [this](Reason reason, const QString& detail) {
            ends << reason;
            details << detail;
        });
        QObject::connect(&session, &Session::messageReceived, &context,
                         [this](const Message& message) { messages << message; });
        QObject::connect(&session, &Session::presenceReceived, &context,
                         [this](const Presence& presence) { presences << presence; });
    }

    /// The first presence of that type, from that user when one is named.
    const Presence* presence(Presence::Type type, const QString& from = {}) const
    {
        // Searches in order of arrival and compares the node of the sender, so "bob" matches every
        // resource of his and "team" matches the occupants of that room. The pointer leads into
        // the list and holds until the next presence is appended.
        const auto found = std::ranges::find_if(presences, [&](const Presence& presence) {
            return presence.type == type && (from.isEmpty() || jidNode(presence.from) == from);
        });
        // Null for "not yet" lets the call serve directly as the condition of a wait.
        return found == presences.end() ? nullptr : &*found;
    }

    // Receiver of the connections: they end with it, so a session that outlives its recorder no
    // longer calls the lambdas.
    QObject context;
    QList<State> states;
    QList<Reason> ends;
    QStringList details;
    QList<Message> messages;
    QList<Presence> presences;
};

// Pairs a session with its recorder. The order of the members matters: the session must exist when
// the recorder connects to it, and it is destroyed after the recorder.
struct Client {
    Client() : recorder(session) {}
    Session session;
    Recorder recorder;
};

// Gives each test a running server with three accounts and a store of clients. A test that needs
// other options calls start() again, which replaces the server made in SetUp.
class ChatSession : public testing::Test {
protected:
    void SetUp() override { start(); }
    // The environment outlives the test, so the CA is taken out again and later tests do not
    // inherit it.
    void TearDown() override { qunsetenv("ZELVO_CA_FILE"); }

    void start(demo::ChatServer::Options options = {})
    {
        // Destroys a server already held before building the new one, so anything connected to the
        // old one loses its connection here.
        server.emplace(std::move(options));
        for (const char* user : {"alice", "bob", "carol"})
            ASSERT_TRUE(server->addUser(user, password)) << server->error().toStdString();
        ASSERT_TRUE(server->start()) << server->error().toStdString();
        // Set at each start, because a new server may come with a new CA; a login made afterwards
        // then finds the matching one.
        qputenv("ZELVO_CA_FILE", server->caFile().toUtf8());
    }

    /// A client that has begun to log in.
    Client& login(const QString& user, const QString& resource = "talkden", const QString& secret = password)
    {
        // The client lives behind a pointer, so the reference returned stays valid while the
        // vector grows, until clients.clear().
        auto& client = *clients.emplace_back(std::make_unique<Client>());
        client.session.setServer(server->host() + ':' + QString::number(server->port()));
        // Given before the login; the first test finds this status and priority in what Bob's
        // contact receives.
        client.session.setPresence("Online", 5);
        client.session.login(server->jid(user), secret, resource);
        return client;
    }

    Client& loggedIn(const QString& user, const QString& resource = "talkden")
    {
        Client& client = login(user, resource);
        // Waits for either outcome, so a refused login fails promptly with its details instead of
        // using up the whole wait.
        EXPECT_TRUE(support::eventually([&] { return client.session.isLoggedIn() || !client.recorder.ends.empty(); }))
            << user.toStdString();
        // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT; the
        // caller gets the client either way.
        EXPECT_TRUE(client.session.isLoggedIn())
            << user.toStdString() << client.recorder.details.join(", ").toStdString();
        return client;
    }

    // Declared before the clients, so it is destroyed after them and their sessions close while
    // the server still exists.
    std::optional<demo::ChatServer> server;
    std::vector<std::unique_ptr<Client>> clients;
};

} // namespace

TEST_F(ChatSession, LogsInOverStartTlsWithTheResourceAndThePresenceGiven)
{
    Client& alice = loggedIn("alice");
    // The exact order matters: Securing has to come before Authenticating.
    EXPECT_THAT(alice.recorder.states,
                testing::ElementsAre(State::Connecting, State::Securing, State::Authenticating, State::LoggedIn));
    EXPECT_EQ(alice.session.boundJid(), "alice@zelvo.test/talkden");

    Client& bob = loggedIn("bob");
    // Alice gets Bob's presence after he grants it, so the request, his answer and the arriving
    // presence are waited for in turn.
    ASSERT_TRUE(alice.session.subscribe("bob@zelvo.test"));
    ASSERT_EVENTUALLY(bob.recorder.presence(Presence::Type::Subscribe));
    bob.session.answerSubscription("alice@zelvo.test", true);
    ASSERT_EVENTUALLY(alice.recorder.presence(Presence::Type::Available, "bob"));
    const Presence* online = alice.recorder.presence(Presence::Type::Available, "bob");
    EXPECT_EQ(online->status, "Online");
    EXPECT_EQ(online->priority, 5);
    EXPECT_EQ(online->server.accountId, "bob");

    alice.session.logout();
    ASSERT_EVENTUALLY(!alice.recorder.ends.empty());
    EXPECT_EQ(alice.recorder.ends, QList{Reason::Requested});
    // With the login over, the send is refused through its result.
    EXPECT_FALSE(alice.session.sendMessage("bob@zelvo.test", Message::Type::Chat, "late"));
}

TEST_F(ChatSession, RefusedLoginsSayWhy)
{
    // Each end comes from what the server says, however long a loaded machine takes to say it.
    support::ManualClock clock;
    // The three logins run side by side, and each must end for its own reason.
    Client& wrongPassword = login("alice", "talkden", "wrong");
    Client& unknownUser = login("nobody");
    Client& noServer = *clients.emplace_back(std::make_unique<Client>());
    // A port bound without listening refuses connections, and no other program is given it meanwhile.
    QTcpSocket refusing;
    ASSERT_TRUE(refusing.bind(QHostAddress::LocalHost, 0));
    noServer.session.setServer("127.0.0.1:" + QString::number(refusing.localPort()));
    noServer.session.login(server->jid("alice"), password, "talkden");

    ASSERT_EVENTUALLY(!wrongPassword.recorder.ends.empty() && !unknownUser.recorder.ends.empty() &&
                      !noServer.recorder.ends.empty());
    EXPECT_EQ(wrongPassword.recorder.ends, QList{Reason::AuthFailed});
    // An unknown user ends just like a wrong password.
    EXPECT_EQ(unknownUser.recorder.ends, QList{Reason::AuthFailed});
    EXPECT_EQ(noServer.recorder.ends, QList{Reason::Network});
    EXPECT_EQ(wrongPassword.session.state(), State::Disconnected);
}

TEST_F(ChatSession, CertificateOfAnotherHostOrAnUnknownCaStopsTheLoginBeforeAuthentication)
{
    // Each case is wrong in one point: the first certificate has a trusted CA but a foreign name,
    // the second has the right names but a CA the client is not told of.
    struct Case {
        const char* name;
        QStringList certificateNames;
        bool trustCa;
    };
    for (const Case& test :
         {Case{"another host", {"chat.elsewhere.test"}, true}, Case{"unknown CA", {"localhost", "127.0.0.1"}, false}}) {
        SCOPED_TRACE(test.name);
        // The clients go first, so that none is still connected to the server that start()
        // replaces.
        clients.clear();
        start({.certificateNames = test.certificateNames});
        // Must follow start(), which sets the variable.
        if (!test.trustCa)
            qunsetenv("ZELVO_CA_FILE");
        Client& alice = login("alice");
        ASSERT_EVENTUALLY(!alice.recorder.ends.empty());
        EXPECT_EQ(alice.recorder.ends, QList{Reason::TlsFailed});
        EXPECT_FALSE(alice.recorder.details.value(0).isEmpty());
        EXPECT_FALSE(alice.recorder.states.contains(State::Authenticating));
        // Looks from the server's side as well: its log would mention SASL had authentication
        // begun.
        EXPECT_FALSE(server->log().contains("SASL")) << server->log().toStdString();
    }
    // What the check above would have seen had the login gone on.
    clients.clear();
    start();
    loggedIn("alice");
    EXPECT_TRUE(server->log().contains("SASL"));
}

TEST_F(ChatSession, TwoClientsExchangeTextThatTheServerMarksWithTheSender)
{
    Client& alice = loggedIn("alice");
    Client& bob = loggedIn("bob");
    // Mixes characters outside the basic plane, XML's special characters, the end mark of a CDATA
    // section and text that looks like a server element. All of it must arrive as text.
    const QString text = "你好, 👋🏽 <&> \"quoted\" <group_id>9</group_id> ]]>";

    ASSERT_TRUE(alice.session.sendMessage("bob@zelvo.test", Message::Type::Chat, text, "42"));
    ASSERT_EVENTUALLY(!bob.recorder.messages.empty());
    const Message& received = bob.recorder.messages[0];
    EXPECT_EQ(received.type, Message::Type::Chat);
    EXPECT_EQ(received.id, "42");
    EXPECT_EQ(received.from, "alice@zelvo.test/talkden");
    EXPECT_EQ(received.body, text);
    // Just the account is set: the group_id typed into the body has not become an element of the
    // server's.
    EXPECT_EQ(received.server, ServerElements{.accountId = "alice"});

    ASSERT_TRUE(bob.session.sendMessage("alice@zelvo.test", Message::Type::Chat, "好的 ✅"));
    ASSERT_EVENTUALLY(!alice.recorder.messages.empty());
    EXPECT_EQ(alice.recorder.messages[0].body, "好的 ✅");
    // No id was passed with this message, so the session made one up, with its own prefix.
    EXPECT_TRUE(alice.recorder.messages[0].id.startsWith("m_"));
}

TEST_F(ChatSession, SubscriptionRequestIsAnsweredAndReturnedRequestsAreGranted)
{
    Client& alice = loggedIn("alice");
    Client& bob = loggedIn("bob");
    // Returns a copy of the roster entry, or a default Contact when the jid is missing, so it can
    // be polled before the entry exists.
    const auto contact = [](const Session& session, const QString& jid) {
        const QList<Contact> roster = session.roster();
        const auto found = std::ranges::find(roster, jid, &Contact::jid);
        return found == roster.end() ? Contact{} : *found;
    };

    ASSERT_TRUE(alice.session.subscribe("bob@zelvo.test", "Bob"));
    ASSERT_EVENTUALLY(bob.recorder.presence(Presence::Type::Subscribe));
    EXPECT_EQ(bob.recorder.presence(Presence::Type::Subscribe)->server.accountId, "alice");
    ASSERT_EVENTUALLY(contact(alice.session, "bob@zelvo.test").askPending);

    // Bob grants and asks back; Alice has Bob in her roster, so her session grants without asking.
    bob.session.answerSubscription("alice@zelvo.test", true);
    bob.session.subscribe("alice@zelvo.test");
    ASSERT_EVENTUALLY(contact(bob.session, "alice@zelvo.test").weSeeThem &&
                      contact(alice.session, "bob@zelvo.test").weSeeThem &&
                      contact(alice.session, "bob@zelvo.test").theySeeUs);
    EXPECT_EQ(contact(alice.session, "bob@zelvo.test").name, "Bob");

    // A refused request leaves Carol without Alice's presence.
    Client& carol = loggedIn("carol");
    // Alice does not have Carol in her roster, so this request is reported to her instead of being
    // granted by her session.
    carol.session.subscribe("alice@zelvo.test");
    ASSERT_EVENTUALLY(alice.recorder.presence(Presence::Type::Subscribe, "carol"));
    alice.session.answerSubscription("carol@zelvo.test", false);
    ASSERT_EVENTUALLY(carol.recorder.presence(Presence::Type::Unsubscribed));
    EXPECT_FALSE(contact(carol.session, "alice@zelvo.test").weSeeThem);
}

TEST_F(ChatSession, GroupInvitationJoinAndPostsCarryTheGroup)
{
    Client& alice = loggedIn("alice");
    Client& bob = loggedIn("bob");
    Client& carol = loggedIn("carol");
    const QString team = "team@groups.zelvo.test";

    ASSERT_TRUE(alice.session.joinRoom(team, "alice"));
    // The room's presence shows that the join has taken effect before the invitation goes out.
    ASSERT_EVENTUALLY(alice.recorder.presence(Presence::Type::Available, "team"));
    ASSERT_TRUE(alice.session.invite(team, "bob@zelvo.test", "Come along"));
    ASSERT_EVENTUALLY(!bob.recorder.messages.empty());
    const Message& invitation = bob.recorder.messages[0];
    ASSERT_TRUE(invitation.invitation);
    EXPECT_FALSE(invitation.body);
    // The invitation comes from the room; who sent it stands inside.
    EXPECT_EQ(invitation.from, team);
    EXPECT_EQ(invitation.invitation->inviter, "alice@zelvo.test");
    EXPECT_EQ(invitation.invitation->reason, "Come along");
    EXPECT_EQ(invitation.invitation->server.groupId, "team");
    EXPECT_EQ(invitation.invitation->server.groupName, "team");
    // A missing id is turned into an empty one, so this demands an id that is both present and
    // filled.
    EXPECT_FALSE(invitation.invitation->server.invitationId.value_or("").isEmpty());

    ASSERT_TRUE(bob.session.joinRoom(team, "bob"));
    ASSERT_EVENTUALLY(bob.recorder.presence(Presence::Type::Available, "team"));
    ASSERT_TRUE(bob.session.sendMessage(team, Message::Type::GroupChat, "大家好 <&>", "7"));
    // Bob's first message was the invitation, and his own post comes back to him as the second;
    // Alice gets the post as her first. Hence the indices 0 and 1 below.
    ASSERT_EVENTUALLY(alice.recorder.messages.size() == 1 && bob.recorder.messages.size() == 2);
    for (const Message& post : {alice.recorder.messages[0], bob.recorder.messages[1]}) {
        EXPECT_EQ(post.type, Message::Type::GroupChat);
        EXPECT_EQ(post.from, team + "/bob");
        EXPECT_EQ(post.id, "7");
        EXPECT_EQ(post.body, "大家好 <&>");
        EXPECT_EQ(post.server, (ServerElements{.accountId = "bob", .groupId = "team"}));
    }

    // Without an invitation, neither joining nor posting gets Carol in.
    carol.session.joinRoom(team, "carol");
    carol.session.sendMessage(team, Message::Type::GroupChat, "let me in");
    // The two refusals arrive by different ways: the join as an error presence, the post as an
    // error message.
    ASSERT_EVENTUALLY(carol.recorder.presence(Presence::Type::Error) && !carol.recorder.messages.empty());
    EXPECT_EQ(carol.recorder.messages[0].type, Message::Type::Error);
    EXPECT_EQ(carol.recorder.messages[0].error, "forbidden");
    // Gives a wrongly delivered post the chance to arrive before Alice's count is checked.
    support::processEvents();
    EXPECT_EQ(alice.recorder.messages.size(), 1);
}

TEST_F(ChatSession, LoggingInElsewhereEndsTheOtherLogin)
{
    Client& phone = loggedIn("alice");
    // Another resource, so both logins can stand; the phone is merely told by a message.
    loggedIn("alice", "tablet");
    ASSERT_EVENTUALLY(!phone.recorder.messages.empty());
    EXPECT_EQ(phone.recorder.messages[0].server.errorMessage, "Logged in on another device");

    // The same resource as the phone's, which ends that login. The single Conflict in the list
    // shows that the tablet had not ended it.
    loggedIn("alice");
    ASSERT_EVENTUALLY(!phone.recorder.ends.empty());
    EXPECT_EQ(phone.recorder.ends, QList{Reason::Conflict});
}

TEST_F(ChatSession, NoticesAKilledServerAndLogsInOnceItIsBack)
{
    // The ends are the lost connection's, not the answer limit's on a loaded machine.
    support::ManualClock clock;
    Client& alice = loggedIn("alice");
    server->kill();
    ASSERT_EVENTUALLY(!alice.recorder.ends.empty());
    EXPECT_EQ(alice.recorder.ends, QList{Reason::Network});
    EXPECT_FALSE(alice.session.sendMessage("bob@zelvo.test", Message::Type::Chat, "lost"));

    // Nothing listens now, so this attempt ends with Network too, and the session can be used
    // again after each end.
    alice.session.login(server->jid("alice"), password, "talkden");
    ASSERT_EVENTUALLY(alice.recorder.ends.size() == 2);
    EXPECT_EQ(alice.recorder.ends[1], Reason::Network);

    ASSERT_TRUE(server->start()) << server->error().toStdString();
    // setServer() is not called again, so the server has to be back on its former port.
    alice.session.login(server->jid("alice"), password, "talkden");
    ASSERT_EVENTUALLY(alice.session.isLoggedIn());
}

TEST_F(ChatSession, ServerStartedAgainOnItsPortWithItsCaTakesTheSameClientBack)
{
    // As a restarted demo does for a client that still runs: the port and the trusted CA stay, the rest is new.
    QTemporaryDir authority;
    const QString caFile = authority.filePath("ca.crt");
    // The directory is fresh, so the first server starts without a CA file; the second is given
    // the same path.
    start({.caFile = caFile});
    const quint16 port = server->port();
    Client& alice = loggedIn("alice");
    // Destroys the server object, unlike kill(), so the next one has to be told the port and the
    // CA file.
    server.reset();
    ASSERT_EVENTUALLY(!alice.recorder.ends.empty());
    EXPECT_EQ(alice.recorder.ends, QList{Reason::Network});

    start({.port = port, .caFile = caFile});
    EXPECT_EQ(server->port(), port);
    EXPECT_EQ(server->caFile(), caFile);
    alice.session.login(server->jid("alice"), password, "talkden");
    // The first end is already in the list; a second would mean that this login failed.
    ASSERT_EVENTUALLY(alice.session.isLoggedIn() || alice.recorder.ends.size() > 1);
    EXPECT_TRUE(alice.session.isLoggedIn()) << alice.recorder.details.join(", ").toStdString();
}

TEST_F(ChatSession, ServerThatStopsAnsweringIsNoticedByThePing)
{
    support::ManualClock clock;
    Client& alice = loggedIn("alice");
    // The connection stays open while nothing is answered, so the loss shows up through the
    // missing reply to a ping.
    server->pause();
    // Two steps of time: after the interval the session is still logged in and waits for its
    // answer; once the answer limit has passed as well, it ends with Timeout.
    clock.advance(Session::PingInterval);
    support::processEvents();
    EXPECT_TRUE(alice.session.isLoggedIn());
    clock.advance(Session::AnswerLimit);
    EXPECT_EQ(alice.recorder.ends, QList{Reason::Timeout});
    server->resume();
}

TEST(ChatServerThatSaysNothing, DoesNotBlockAndIsNoticed)
{
    support::ManualClock clock;
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Session session;
    Recorder recorder(session);
    session.setServer("127.0.0.1:" + QString::number(silent.serverPort()));

    session.login("alice@zelvo.test", password, "talkden");
    // login() has returned although the peer has not said anything, so it does not wait for the
    // server.
    EXPECT_EQ(session.state(), State::Connecting);
    ASSERT_EVENTUALLY(silent.hasPendingConnections());
    const std::unique_ptr<QTcpSocket> accepted(silent.nextPendingConnection());
    ASSERT_EVENTUALLY(accepted->bytesAvailable() > 0); // the client's stream header
    // Checks the limit to the millisecond: 1 ms short of it nothing happens, and the last
    // millisecond ends the login.
    clock.advance(Session::AnswerLimit - 1ms);
    EXPECT_EQ(session.state(), State::Connecting);
    clock.advance(1ms);
    EXPECT_EQ(recorder.ends, QList{Reason::Timeout});
    EXPECT_EQ(session.state(), State::Disconnected);
    EXPECT_FALSE(accepted->readAll().contains(password));
}

/// A server that answers the client's stream header with whatever a test gives, and keeps what the client sends.
struct ScriptedServer {
    ScriptedServer() { EXPECT_TRUE(listener.listen(QHostAddress::LocalHost)); }

    /// Logs `session` in and answers with `reply`.
    void answer(Session& session, const QByteArray& reply)
    {
        session.setServer("127.0.0.1:" + QString::number(listener.serverPort()));
        session.login("alice@zelvo.test", password, "talkden");
        ASSERT_EVENTUALLY(listener.hasPendingConnections());
        client.reset(listener.nextPendingConnection());
        // Each poll adds what has arrived to heard, since the header may come in pieces, and keeps
        // it for everythingHeard().
        ASSERT_EVENTUALLY((heard += client->readAll()).contains("<stream:stream"));
        client->write(streamHeader + reply);
    }

    QByteArray everythingHeard()
    {
        support::processEvents();
        return heard += client->readAll();
    }

    // Opens the stream without closing it, so the reply written behind it stands inside the stream
    // as stanzas.
    static inline const QByteArray streamHeader =
        "<?xml version='1.0'?><stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
        "from='zelvo.test' id='s1' version='1.0'>";
    QTcpServer listener;
    // Declared after the listener, which is the socket's parent, so the socket is deleted first
    // and not twice.
    std::unique_ptr<QTcpSocket> client;
    QByteArray heard;
};

TEST(ChatServerWithoutTls, GetsNoLoginAtAll)
{
    ScriptedServer server;
    Session session;
    Recorder recorder(session);
    // Offers a login by PLAIN but no STARTTLS; a client that went along would send its password in
    // the clear.
    server.answer(session, "<stream:features><mechanisms xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>"
                           "<mechanism>PLAIN</mechanism></mechanisms></stream:features>");

    ASSERT_EVENTUALLY(!recorder.ends.empty());
    EXPECT_EQ(recorder.ends, QList{Reason::TlsFailed});
    const QByteArray heard = server.everythingHeard();
    EXPECT_FALSE(heard.contains("<auth"));
    EXPECT_FALSE(heard.contains(QByteArray(password).toBase64()));
}

TEST(HostileChatServer, EndsTheStreamWithoutHarm)
{
    // Deep enough to overflow the parser's stack when it completes the stanza.
    const QByteArray deep =
        "<message>" + QByteArray("<a>").repeated(1'000'000) + QByteArray("</a>").repeated(1'000'000) + "</message>";
    // Never closed: the body alone is as long as the largest stanza allowed, so with its tags it
    // goes over the limit.
    const QByteArray huge = "<message><body>" + QByteArray(StreamLimits::MaximumStanza, 'x');
    // The third reply refers to character 0, which XML forbids even as a reference.
    for (const QByteArray& reply : {deep, huge, QByteArray("<message><body>&#0;</body></message>")}) {
        Session session;
        Recorder recorder(session);
        ScriptedServer server;
        server.answer(session, reply);
        ASSERT_EVENTUALLY(!recorder.ends.empty());
        EXPECT_EQ(recorder.ends, QList{Reason::StreamError});
    }
}

namespace {

/// A message and a presence "from" a friend, where only someone on the path to the chat host could put them.
const QByteArray planted = "<message type='chat' from='bob@zelvo.test/peer' id='planted'><body>planted</body>"
                           "<from_account_id>7</from_account_id></message>"
                           "<presence from='bob@zelvo.test/peer'><from_account_id>7</from_account_id></presence>";
// Sent after the login and alike but for id and body, so the id tells whether the right message
// was announced.
const QByteArray genuine = "<message type='chat' from='bob@zelvo.test/peer' id='genuine'><body>hello</body>"
                           "<from_account_id>7</from_account_id></message>";

} // namespace

TEST(MisbehavingChatServer, NothingBeforeTheSecuredLoginIsAnnouncedAndBytesAfterProceedEndIt)
{
    support::ManualClock clock;
    // Prepared but not started: it just supplies the CA, the certificate and the key for the
    // misbehaving server.
    demo::ChatServer certificates;
    ASSERT_TRUE(certificates.prepare()) << certificates.error().toStdString();
    qputenv("ZELVO_CA_FILE", certificates.caFile().toUtf8());
    using Script = support::MisbehavingChatServer::Script;
    // One case for each point at which stanzas can be slipped in. Bytes that share a read with the
    // proceed element end the login; at the other two points they are dropped and the login goes
    // on.
    const struct {
        const char* where;
        Script script;
        bool logsIn;
    } cases[] = {
        {"before the features", {.beforeFeatures = planted, .afterLogin = genuine}, true},
        {"in the read of <proceed/>", {.afterProceed = planted, .afterLogin = genuine}, false},
        {"after TLS, before authentication", {.afterTls = planted, .afterLogin = genuine}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.where);
        support::MisbehavingChatServer server(certificates.certificateFile(), certificates.keyFile(), test.script,
                                              password);
        Session session;
        Recorder recorder(session);
        session.setServer(server.hostAndPort());
        session.login("alice@zelvo.test", password, "talkden");
        if (test.logsIn) {
            ASSERT_EVENTUALLY(!recorder.messages.empty() || !recorder.ends.empty());
            EXPECT_TRUE(recorder.ends.empty()) << recorder.details.join(", ").toStdString();
            // The planted message was sent earlier, so had it been announced there would be two
            // messages, with "planted" first.
            ASSERT_EQ(recorder.messages.size(), 1);
            EXPECT_EQ(recorder.messages[0].id, "genuine");
        } else {
            ASSERT_EVENTUALLY(!recorder.ends.empty());
            EXPECT_EQ(recorder.ends, QList{Reason::TlsFailed});
            // The client gave up before it authenticated.
            EXPECT_EQ(server.logins(), 0);
            EXPECT_TRUE(recorder.messages.empty());
        }
        EXPECT_TRUE(recorder.presences.empty());
    }
    // There is no fixture here to take the variable away.
    qunsetenv("ZELVO_CA_FILE");
}
