#include "ChatFixture.h"

#include "messenger/config/APIService.h"
#include "messenger/manager/FriendGroupService.h"
#include "messenger/proxy/local/ChatMessageProxy.h"
#include "messenger/proxy/local/FriendProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "messenger/proxy/local/InvitationProxy.h"
#include "platform/base/Instance.h"

#include <QProcess>

using namespace messenger;
using messenger::testing::await;
using messenger::testing::Chat;
using messenger::testing::Peer;
using messenger::testing::textBody;
using messenger::testing::typedText;

namespace {

/// What the connection announces.
struct Announced {
    // The handlers capture this, and the context member cuts them off when the object goes. Create
    // it after logInClient() and before the first action whose signals are to be counted.
    Announced()
    {
        auto& connection = ConnectionManager::getInstance();
        QObject::connect(&connection, &ConnectionManager::onNewMessage, &context,
                         [this](const ChatMessageEvent& event) {
                             // Looked up inside the handler, at the moment of the announcement. A
                             // check made later in the test would also pass if the row had been
                             // written after the signal. The entry has the same index as its
                             // message in messages.
                             storedFirst << ownRowStored(event);
                             messages << event;
                         });
        QObject::connect(&connection, &ConnectionManager::onNewInvitation, &context,
                         [this](const MirunPresenceEvent& event) { invitations << event; });
        QObject::connect(&connection, &ConnectionManager::onGroupInvitation, &context,
                         [this](const MirunPresenceEvent& event) { groupInvitations << event; });
    }
    /// The message's own row is in the store by the time it is announced: the newest row of its stanza id (which
    /// the bodies of these tests repeat as their message_id) holds its text.
    static bool ownRowStored(const ChatMessageEvent& event)
    {
        // A history that cannot be read counts as empty, so the search below finds nothing and the
        // answer is false.
        const Rows rows = ChatMessageProxy::history(event.roomID).value_or(Rows{});
        // Searched from the newest row back, because ids may repeat: with three messages of id
        // "b1", a search from the front would compare the third message with the first one's text.
        // The iterator stays valid after the temporary reversed view is gone, since that view
        // merely refers to rows.
        const auto own = std::ranges::find(rows | std::views::reverse, event.chatMessageBody->message_id(),
                                           [](const Row& row) { return row.value("chat_message_id").toString(); });
        if (own == (rows | std::views::reverse).end())
            return false;
        ChatMessageBodyModel stored;
        return stored.setBody(own->value("chat_message_body").toString()) &&
               stored.decodedText() == event.chatMessageBody->decodedText();
    }

    QObject context;
    QList<ChatMessageEvent> messages;
    QList<bool> storedFirst;
    QList<MirunPresenceEvent> invitations;
    QList<MirunPresenceEvent> groupInvitations;
};

TEST_F(Chat, FriendsTalkBothWaysAndKeepTheirHistoryAcrossARestart)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    Announced announced;
    Peer& bob = peer("bob@example.test");
    // Kept as a copy because the test goes on to use the id in several places, both as a request
    // field and as the first part of her chat address.
    const QString ada = me()->account_id();

    // Bob asks; the request reaches Ada as a presence with his account id, and she accepts it.
    EXPECT_EQ(json::toText(*json::member(call(true, APIService::PATH_FRIEND_ADD, bob.id, {{"friend_account_id", ada}}),
                                         "rcode")),
              "OK");
    ASSERT_EVENTUALLY(announced.invitations.size() == 1);
    const MirunPresenceEvent request = announced.invitations.first();
    EXPECT_EQ(request.accountID, bob.id);
    EXPECT_EQ(request.accountServiceName, bob.jid);
    // The request is stored before it is answered, as the client would do it. The answer is then
    // expected to remove it again and to add Bob as a friend, which the checks below read from the
    // store.
    ASSERT_TRUE(FriendGroupService::getInstance().storeFriendInvitation(request));
    FriendGroupService::getInstance().replyFriendInvitation(request.invitationId, request.accountID, true);
    // Listening starts after the action was begun, so the result has to arrive through the event
    // loop.
    EXPECT_TRUE(await(&FriendGroupService::friendInvitationReplied).ok);
    EXPECT_EQ(FriendProxy(bob.id).account_service_name(), bob.jid);
    EXPECT_FALSE(InvitationProxy().selectFriendFromAccountID(request.invitationId));
    EXPECT_TRUE(servers.messenger().accountByEmail("bob@example.test")->friends.contains(ada));

    // Ada to Bob, and Bob to Ada, in words that XML and Base64 must carry intact.
    const QStringList said = {"你好，Bob", "🙂🎉", "<&> \"'"};
    for (const QString& text : said) {
        // Each message has a fresh id, which goes into the stanza and into the body document
        // alike.
        const QString id = ConnectionManager::generateMessageID();
        ASSERT_TRUE(connection().sendMessage(bob.jid, false, textBody(text, id), id));
    }
    ASSERT_EVENTUALLY(bob.bodies().size() == said.size());
    for (qsizetype i = 0; i < said.size(); ++i) {
        EXPECT_EQ(typedText(bob.bodies()[i]), said[i]);
        EXPECT_EQ(bob.bodies()[i].type, xmpp::Message::Type::Chat);
    }
    // The three messages share the id "b1" on purpose. A store that took the stanza id as its
    // unique key would keep one row, while the history below must have three.
    for (const QString& text : said)
        ASSERT_TRUE(
            bob.session.sendMessage(ada + "@zelvo.test", xmpp::Message::Type::Chat, textBody(text, "b1"), "b1"));
    ASSERT_EVENTUALLY(announced.messages.size() == said.size());
    for (qsizetype i = 0; i < said.size(); ++i) {
        const ChatMessageEvent& event = announced.messages[i];
        EXPECT_EQ(event.accountID, bob.id);
        EXPECT_EQ(event.roomID, bob.jid);
        EXPECT_FALSE(event.isGroupChat);
        EXPECT_EQ(event.chatMessageBody->decodedText(), said[i]);
        EXPECT_TRUE(announced.storedFirst[i]);
    }

    // A new run with the same home finds the conversation as it was stored, two rows of one stanza id included.
    base::destroyInstances();
    support::processEvents();
    // The account must come back from storage, since nobody logs in to the messenger server again.
    ASSERT_TRUE(MirunUserManager::getInstance().getMirunUser());
    connection().reconnect();
    const Rows history = ChatMessageProxy::history(bob.jid).value_or(Rows{});
    // Three rows and not six: the messages Ada sent are not stored by sendMessage, so the history
    // holds what Bob sent.
    ASSERT_EQ(history.size(), said.size());
    for (qsizetype i = 0; i < said.size(); ++i) {
        ChatMessageBodyModel body;
        ASSERT_TRUE(body.setBody(history[i].value("chat_message_body").toString()));
        EXPECT_EQ(body.decodedText(), said[i]);
        EXPECT_EQ(history[i].value("chat_message_id"), "b1");
        EXPECT_EQ(history[i].value("account_id"), bob.id);
    }
    ASSERT_EVENTUALLY(connection().isLoggedIn());
}

// Follows a group from both sides. First Ada creates one, invites Bob and the two exchange posts;
// then Bob's group invites Ada, whose client has no row for it yet.
TEST_F(Chat, AGroupWithAnInvitationCarriesPostsToItsMembers)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    Announced announced;
    Peer& bob = peer("bob@example.test");
    const QString ada = me()->account_id();
    auto& actions = FriendGroupService::getInstance();

    actions.createGroup("Film night", "Fridays");
    const ActionResult created = await(&FriendGroupService::groupCreated);
    ASSERT_TRUE(created.ok) << created.message.toStdString();
    const QString groupId = created.data.value("group_id").toString();
    // Read straight after the result is reported, so the new group must already be in the store by
    // then.
    const GroupProxy stored(groupId);
    EXPECT_EQ(stored.account_service_name(), groupId + "@groups.zelvo.test");

    actions.inviteMembers(groupId, {bob.id});
    EXPECT_TRUE(await(&FriendGroupService::membersInvited).ok);
    // Other messages may reach Bob as well, so the wait is for a last message that carries an
    // invitation, and the optional is read only after that.
    ASSERT_EVENTUALLY(!bob.messages.isEmpty() && bob.messages.last().invitation);
    const xmpp::Invitation invitation = *bob.messages.last().invitation;
    EXPECT_EQ(invitation.server.groupId, groupId);
    EXPECT_EQ(invitation.server.groupName, "Film night");
    EXPECT_EQ(xmpp::jidNode(invitation.inviter), ada);
    // Bob accepts through the messenger server before he posts, so that he is a member by the time
    // his message reaches the group.
    call(true, APIService::PATH_GROUP_INVITE_REPLY, bob.id, {{"group_id", groupId}, {"reply_status", "accept"}});

    ASSERT_TRUE(bob.session.sendMessage(stored.account_service_name(), xmpp::Message::Type::GroupChat,
                                        textBody("Popcorn?", "g1")));
    ASSERT_EVENTUALLY(announced.messages.size() == 1);
    const ChatMessageEvent post = announced.messages.first();
    EXPECT_TRUE(post.isGroupChat);
    // For a group post the account id is that of the group and not of the member who wrote it, and
    // the room is the group's address.
    EXPECT_EQ(post.accountID, groupId);
    EXPECT_EQ(post.roomID, stored.account_service_name());
    EXPECT_EQ(post.chatMessageBody->decodedText(), "Popcorn?");

    // Her own post comes back from the group and is neither stored again nor announced.
    const QString id = ConnectionManager::generateMessageID();
    ASSERT_TRUE(connection().sendMessage(stored.account_service_name(), true, textBody("Yes!", id), id));
    // Bob's copy shows that the group has passed the post on. Ada's own copy then gets a chance to
    // arrive before the counts are compared; both must still be 1, for Bob's post alone.
    ASSERT_EVENTUALLY(bob.bodies().size() == 1);
    support::processEvents();
    EXPECT_EQ(announced.messages.size(), 1);
    EXPECT_EQ(ChatMessageProxy::history(stored.account_service_name()).value().size(), 1);

    // Bob's own group invites Ada. Before she has stored that group, its posts keep to its own address.
    const json::Value other = call(true, APIService::PATH_GROUP_CREATE, bob.id, {{"group_title", "Chess"}});
    const QString otherId = json::toText(*json::member(*json::member(other, "group"), "group_id"));
    call(true, APIService::PATH_GROUP_INVITE_MEMBER, bob.id, {{"group_id", otherId}, {"invite_accounts[]", ada}});
    ASSERT_EVENTUALLY(announced.groupInvitations.size() == 1);
    const MirunPresenceEvent invited = announced.groupInvitations.first();
    EXPECT_EQ(invited.groupID, otherId);
    EXPECT_EQ(invited.groupName, "Chess");
    // The name field of a group invitation carries the account id of the inviter.
    EXPECT_EQ(invited.accountName, bob.id);
    EXPECT_TRUE(invited.invitationId.startsWith("inv-"));
    ASSERT_TRUE(actions.storeGroupInvitation(invited));
    // The very same event is stored twice, so both calls bring the same invitation id. The second
    // must neither fail nor replace the first, hence the two rows below.
    ASSERT_TRUE(actions.storeGroupInvitation(invited)) << "a second one of the same millisecond is kept apart";
    EXPECT_EQ(SqlDataManager::instance().select(InvitationProxy::TABLE).value().size(), 2);
    call(true, APIService::PATH_GROUP_INVITE_REPLY, ada, {{"group_id", otherId}, {"reply_status", "accept"}});
    // Ada has accepted on the server, but her client has not stored the group. The post must still
    // be announced and filed under the group's address.
    ASSERT_TRUE(bob.session.sendMessage(otherId + "@groups.zelvo.test", xmpp::Message::Type::GroupChat,
                                        textBody("Your move", "g2")));
    ASSERT_EVENTUALLY(announced.messages.size() == 2);
    EXPECT_EQ(announced.messages[1].roomID, otherId + "@groups.zelvo.test");
    EXPECT_EQ(ChatMessageProxy::history(otherId + "@groups.zelvo.test").value().size(), 1);
}

// The requests are sent one after another without waiting for the client, so several may be
// handled within a very short time. Ids made from the clock alone could then collide, and one
// stored request would stand in for another.
TEST_F(Chat, EveryFriendRequestOfABurstIsReportedWithItsOwnId)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    Announced announced;
    QStringList requesters;
    for (const char* email : {"p1@example.test", "p2@example.test", "p3@example.test"}) {
        Peer& other = peer(email);
        requesters << other.id;
        call(true, APIService::PATH_FRIEND_ADD, other.id, {{"friend_account_id", me()->account_id()}});
    }
    ASSERT_EVENTUALLY(announced.invitations.size() == 3);
    QSet<QString> ids;
    for (const MirunPresenceEvent& event : announced.invitations) {
        EXPECT_TRUE(requesters.contains(event.accountID));
        ids.insert(event.invitationId);
        EXPECT_TRUE(FriendGroupService::getInstance().storeFriendInvitation(event));
    }
    // The set drops duplicates, so a size of 3 means that the ids differ. The row count then shows
    // that no request overwrote another in the store.
    EXPECT_EQ(ids.size(), 3);
    EXPECT_EQ(SqlDataManager::instance().select(InvitationProxy::TABLE).value().size(), 3);
}

TEST_F(Chat, ABurstOfAThousandMessagesIsStoredWholeAndInOrder)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    Announced announced;
    Peer& bob = peer("bob@example.test");
    constexpr int burst = 1000;
    // The number serves as text, body id and stanza id, so message 17 can be recognised by its id
    // "17" at index 17 of the history.
    for (int i = 0; i < burst; ++i)
        bob.session.sendMessage(me()->account_id() + "@zelvo.test", xmpp::Message::Type::Chat,
                                textBody(QString::number(i), QString::number(i)), QString::number(i));
    // The wait has a longer limit than the usual one because a thousand messages have to be sent,
    // parsed and stored. On failure it prints how many arrived.
    ASSERT_TRUE(support::eventually([&] { return announced.messages.size() == burst; }, 120s))
        << announced.messages.size();
    const Rows history = ChatMessageProxy::history(bob.jid).value_or(Rows{});
    ASSERT_EQ(history.size(), burst);
    for (int i = 0; i < burst; ++i)
        ASSERT_EQ(history[i].value("chat_message_id"), QString::number(i));
}

TEST_F(Chat, AForcedLogOutIsAnnouncedAndStoresNothing)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    QList<MirunLoginEvent> ended;
    QObject::connect(&connection(), &ConnectionManager::onLoggedinOtherDevice,
                     [&](const MirunLoginEvent& event) { ended << event; });
    // The same account logging in elsewhere makes the chat server send the notice.
    Peer twin;
    twin.session.setServer(services::Config::CHAT_SERVER_HOST);
    twin.session.login(me()->account_service_name(), me()->password(), "elsewhere");
    ASSERT_EVENTUALLY(ended.size() == 1);
    EXPECT_FALSE(ended.first().message.isEmpty());
    // The notice travels over the chat connection too, so the empty table shows that it was not
    // taken for a message from a friend.
    EXPECT_EQ(SqlDataManager::instance().select(ChatMessageProxy::TABLE).value().size(), 0);
}

TEST_F(Chat, ClearingTheAccountEndsTheChatSession)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    // Removing the account has to end the session by itself, without a call to disconnect(). It
    // must not count as a lost connection either, or the client would start to retry.
    MirunUserManager::getInstance().saveMirunUser(nullptr);
    ASSERT_EVENTUALLY(!connection().isLoggedIn());
    EXPECT_FALSE(connection().reconnecting());
    // Without an account an explicit reconnect() must do nothing as well. The events are processed
    // so that a login begun by mistake could make progress before the last check.
    connection().reconnect();
    support::processEvents();
    EXPECT_FALSE(connection().isLoggedIn());
}

} // namespace

namespace {

TEST_F(Chat, AClientThatNobodyHereWroteTalksWithTheViewerThroughProsody)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    Announced announced;
    // Recording starts after the login, so a Disconnected in the list means that the connection
    // was dropped at some point, even if the client was back by the time of the check.
    QList<xmpp::Session::State> states;
    QObject::connect(&connection().session(), &xmpp::Session::stateChanged, &announced.context,
                     [&](xmpp::Session::State state) { states << state; });
    // Just the account is made here; the login is left to the external process, which speaks to
    // Prosody with an XMPP implementation of its own.
    const Account eve = account("eve@example.test");
    QProcess peer;
    peer.start("/usr/bin/python3",
               {ZELVO_INDEPENDENT_PEER, "127.0.0.1", QString::number(servers.chat()->port()), eve.jid, password,
                servers.chat()->caFile(), connection().session().boundJid(),
                textBody("Hello from elsewhere 你好 <&>", "s1"), textBody("After the error", "s2")});

    // A message, an error stanza and another message: both messages are stored and announced, and the error
    // leaves the connection as it was.
    ASSERT_TRUE(support::eventually([&] { return announced.messages.size() == 2; }, 90s))
        << peer.readAllStandardError().toStdString();
    EXPECT_EQ(announced.messages[0].chatMessageBody->decodedText(), "Hello from elsewhere 你好 <&>");
    EXPECT_EQ(announced.messages[1].chatMessageBody->decodedText(), "After the error");
    EXPECT_EQ(announced.messages[0].accountID, eve.id);
    EXPECT_EQ(ChatMessageProxy::history(eve.jid).value_or(Rows{}).size(), 2);
    EXPECT_FALSE(connection().reconnecting());
    EXPECT_FALSE(states.contains(xmpp::Session::State::Disconnected));

    const QString id = ConnectionManager::generateMessageID();
    // Sent after both messages have been announced, when the process is known to be logged in and
    // can receive the reply.
    ASSERT_TRUE(connection().sendMessage(eve.jid, false, textBody("Hi Eve ✅", id), id));
    ASSERT_TRUE(support::eventually([&] { return peer.state() == QProcess::NotRunning; }, 90s));
    EXPECT_EQ(peer.exitCode(), 0) << peer.readAllStandardError().toStdString();
    // The output is trimmed before it is split, since a final line break would otherwise make the
    // last entry empty. The last line is the JSON record of the message that the process received.
    const QList<QByteArray> lines = peer.readAllStandardOutput().trimmed().split('\n');
    const std::optional<json::Value> received = json::parse(lines.last());
    ASSERT_TRUE(received) << lines.last().toStdString();
    EXPECT_EQ(json::toText(*json::member(*received, "from")), me()->account_service_name());
    // Wrapped in a message again so that typedText() can decode the body as it does for a peer.
    xmpp::Message asReceived;
    asReceived.body = json::toText(*json::member(*received, "body"));
    EXPECT_EQ(typedText(asReceived), "Hi Eve ✅");
}

TEST_F(Chat, HostileMessagesDoNoHarm)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    Announced announced;
    Peer& bob = peer("bob@example.test");
    const QString ada = me()->account_id() + "@zelvo.test";
    const QString laughs = "<!DOCTYPE b [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                           "<body><message_type>TEXT</message_type><text>&b;</text></body>";
    // The first body is cut off, the second declares entities, and the third is sound XML whose
    // text is not Base64. The first two must be dropped, while the third is kept and reads as an
    // empty text.
    for (const QString& hostile : {QString("<body><message_type>TEXT</message_type><text>"), laughs,
                                   QString("<body><message_type>TEXT</message_type><text>%%%</text></body>")})
        ASSERT_TRUE(bob.session.sendMessage(ada, xmpp::Message::Type::Chat, hostile, "h"));
    // Serves as the stanza id and as the id in the body, so the quote and the statement behind it
    // reach the store as data. The row must come back with the id unchanged, from a table that
    // still exists.
    const QString sqlId = "x'); DROP TABLE ChatMessages; --";
    ASSERT_TRUE(bob.session.sendMessage(ada, xmpp::Message::Type::Chat, textBody("still here", sqlId), sqlId));
    // Four messages were sent and two are expected. XMPP keeps the order between two addresses, so
    // when the last one is announced the client has already dealt with those before it.
    ASSERT_EVENTUALLY(announced.messages.size() == 2);
    support::processEvents();
    EXPECT_EQ(announced.messages[0].chatMessageBody->decodedText(), "") << "bad Base64 reads as no text";
    EXPECT_EQ(announced.messages[1].chatMessageBody->decodedText(), "still here");
    const Rows history = ChatMessageProxy::history(bob.jid).value_or(Rows{});
    ASSERT_EQ(history.size(), 2) << "the broken and the expanding bodies are not stored";
    EXPECT_EQ(history[1].value("chat_message_id"), sqlId);
}

} // namespace
