/*
 * Feeds XML text to the stanza readers and raw bytes to StreamLimits, with no server involved. The
 * reader tests go in two steps, from text to a tree of elements and from an element to a Message
 * or Presence, with ElementParsers choosing how child elements are taken up. The limit tests check
 * depth, size and stanza ends on the bytes themselves, in one piece and split up. The last test
 * covers how a session splits its server setting into host and port.
 */
#include "platform/xmpp/CapturedStanza.h"
#include "platform/xmpp/Session.h"
#include "platform/xmpp/Stanzas.h"
#include "platform/xmpp/StreamLimits.h"
#include "support/Testing.h"

using namespace xmpp;

namespace {

// Puts the text inside an opened stream whose default namespace is jabber:client, so elements
// without an xmlns of their own belong to it. The stream is left open, as on a live connection.
QList<Element> read(const std::string& stanzas)
{
    return readStanzas("<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>" +
                       stanzas);
}

Message message(const std::string& xml)
{
    const QList<Element> stanzas = read(xml);
    // Anything but exactly one stanza comes back as a Message that carries just an error text, so
    // the field checks of the caller fail instead of an index going out of range.
    return stanzas.size() == 1 ? readMessage(stanzas[0]) : Message{.error = "not one stanza"};
}

} // namespace

TEST(Stanzas, ServerElementsAreTheClientNamespacesAndTheLastOfANameWins)
{
    // Of the three group_id elements, the 1 is in another namespace and does not count; 8 is then
    // replaced by 9. The empty errmsg gives an empty text, which differs from an absent one.
    const Message chat = message("<message from='7@zelvo.test/talkden' id='5' type='chat'><body>&lt;b&gt;</body>"
                                 "<from_account_id>7</from_account_id><group_id xmlns='urn:other'>1</group_id>"
                                 "<group_id>8</group_id><group_id>9</group_id><errmsg/></message>");
    EXPECT_EQ(chat.type, Message::Type::Chat);
    EXPECT_EQ(chat.id, "5");
    EXPECT_EQ(chat.body, "<b>");
    EXPECT_EQ(chat.server, (ServerElements{.accountId = "7", .groupId = "9", .errorMessage = ""}));
    EXPECT_FALSE(chat.invitation);
    EXPECT_EQ(jidNode(chat.from), "7");
    EXPECT_EQ(bareJid(chat.from), "7@zelvo.test");
}

TEST(Stanzas, InvitationCarriesWhatTheServerPutInsideIt)
{
    const Message invitation =
        message("<message from='team@groups.zelvo.test'><x xmlns='http://jabber.org/protocol/muc#user'>"
                "<invite from='alice@zelvo.test'><reason>Join us</reason></invite><group_id>12</group_id>"
                "<group_name>Team &amp; friends</group_name><invitation_id>i-1</invitation_id></x></message>");
    ASSERT_TRUE(invitation.invitation);
    EXPECT_EQ(invitation.invitation->inviter, "alice@zelvo.test");
    EXPECT_EQ(invitation.invitation->reason, "Join us");
    EXPECT_EQ(invitation.invitation->server,
              (ServerElements{.groupId = "12", .groupName = "Team & friends", .invitationId = "i-1"}));
    // The elements inside the x belong to the invitation, so the message's own set stays empty.
    EXPECT_EQ(invitation.server, ServerElements{});
    EXPECT_FALSE(invitation.body);
}

TEST(Stanzas, PresenceAndErrorsAreRead)
{
    const QList<Element> stanzas =
        read("<presence from='bob@zelvo.test' type='subscribe'><from_account_id>bob</from_account_id></presence>"
             "<message type='error' from='x@groups.zelvo.test'><error type='auth'>"
             "<forbidden xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></message>");
    ASSERT_EQ(stanzas.size(), 2);
    const Presence request = readPresence(stanzas[0]);
    EXPECT_EQ(request.type, Presence::Type::Subscribe);
    EXPECT_EQ(request.server.accountId, "bob");
    const Message refused = readMessage(stanzas[1]);
    EXPECT_EQ(refused.type, Message::Type::Error);
    // The error is named after the condition element, not after the type 'auth' around it.
    EXPECT_EQ(refused.error, "forbidden");
}

TEST(Stanzas, HostileInputIsCutShort)
{
    std::string deep;
    for (int level = 0; level < 2000; ++level)
        deep += "<a>";
    const QList<Element> nested = read("<message>" + deep);
    // Follows the first child downwards and counts the levels kept of the 2000 opened.
    int depth = 0;
    for (const Element* element = nested.empty() ? nullptr : &nested[0]; element && !element->children.empty();
         element = &element->children[0])
        ++depth;
    EXPECT_LE(depth, maximumElementDepth);

    // Neither text yields a stanza: the first uses an entity that is not declared, the second has
    // a DOCTYPE inside the stream element, where XML does not allow one.
    EXPECT_TRUE(read("<message><body>&unknown;</body></message>").empty());
    EXPECT_TRUE(read("<!DOCTYPE x [<!ENTITY a 'aaaa'>]><message><body>&a;</body></message>").empty());
}

TEST(StreamLimits, PassesLongStreamsAndStopsDeepOrHugeStanzas)
{
    const std::string header = "<?xml version='1.0'?><stream:stream xmlns='jabber:client' to='x' version='1.0'>";
    const auto nested = [](int levels) {
        std::string xml;
        for (int level = 0; level < levels; ++level)
            xml += "<a>";
        for (int level = 0; level < levels; ++level)
            xml += "</a>";
        return xml;
    };
    // Quotes may hold what looks like tags; stanzas close themselves or not.
    const std::string stanza = "<message to='a/>b' id=\"<x>\"><body>" + std::string(1000, 'y') +
                               "</body><group_id/><x xmlns='urn:x' /></message>";
    std::string longStream = header;
    for (int count = 0; count < 1500; ++count) {
        longStream += stanza;
        // True for 0, 500 and 1000. A header that comes again must not count as a further level,
        // or the nesting at the end of the long case would go over the limit.
        if (count % 500 == 0)
            longStream += header; // the stream opens again after TLS and after logging in
    }
    // With the stream element on top this reaches MaximumDepth exactly, which passes; one level
    // more does not.
    const int deepest = StreamLimits::MaximumDepth - 1; // under the stream's own element

    struct Case {
        const char* name;
        std::string stream;
        bool passes;
    };
    // The 100 bytes left free in "large" make room for the 15 of the two opening tags; "too large"
    // fills the limit with the body alone.
    for (const Case& test : {
             Case{"long", longStream + nested(deepest), true},
             Case{"too deep", header + nested(deepest + 1), false},
             Case{"large", header + "<message><body>" + std::string(StreamLimits::MaximumStanza - 100, 'z'), true},
             Case{"too large", header + "<message><body>" + std::string(StreamLimits::MaximumStanza, 'z'), false},
         }) {
        StreamLimits whole;
        EXPECT_EQ(whole.accept(test.stream), test.passes) << test.name;
        StreamLimits bytewise;
        bool passes = true;
        // Splits the stream at each possible place, so the state has to carry over between calls.
        // The last answer is the one kept, so a refusal must persist through the bytes that follow
        // it.
        for (const char c : test.stream)
            passes = bytewise.accept(QByteArrayView(&c, 1));
        EXPECT_EQ(passes, test.passes) << test.name;
    }
}

TEST(StreamLimits, TellsWhereEachStanzaEnds)
{
    // Where the connection may stop handing bytes on: after <proceed/>, whatever shares its read.
    const QByteArray header = "<?xml version='1.0'?><stream:stream xmlns='jabber:client' version='1.0'>";
    const QByteArray features =
        "<stream:features><starttls xmlns='urn:ietf:params:xml:ns:xmpp-tls'/></stream:features>";
    const QByteArray proceed = "<proceed xmlns='urn:ietf:params:xml:ns:xmpp-tls'/>";
    const QByteArray message = "<message to='a/>b'><body>x</body></message>";
    // Ends in the middle of a tag, which must not be reported as an end yet.
    const QByteArray stream = header + features + proceed + message + "<message";
    StreamLimits limits;
    QList<qsizetype> ends;
    ASSERT_TRUE(limits.accept(stream, &ends));
    const qsizetype afterFeatures = header.size() + features.size();
    // The header is no stanza, so the first end lies behind the features; the '/>' inside the
    // quoted attribute adds none.
    EXPECT_EQ(ends, (QList<qsizetype>{afterFeatures, afterFeatures + proceed.size(),
                                      afterFeatures + proceed.size() + message.size()}));
    // The rest of the last one, in the next read.
    ends.clear();
    ASSERT_TRUE(limits.accept(QByteArray("/> "), &ends));
    // Offsets count from the start of each call's bytes: '/>' completes the tag begun before and
    // ends at 2, and the space after it is left out.
    EXPECT_EQ(ends, QList<qsizetype>{2});
}

TEST(Stanzas, FurtherParsersAreChosenByNamespaceAndName)
{
    ElementParsers parsers = ElementParsers::standard();
    QStringList moods;
    // Adds to the standard parsers. The second mood element is in jabber:client, not in this
    // namespace, so just "calm" is collected, while the account is still read as 3.
    parsers.add("urn:zelvo:mood", "mood", [&](const Element& element, ServerElements&) { moods << element.text; });
    const QList<Element> stanzas = read("<message><mood xmlns='urn:zelvo:mood'>calm</mood><mood>plain</mood>"
                                        "<from_account_id>3</from_account_id></message>");
    ASSERT_EQ(stanzas.size(), 1);
    EXPECT_EQ(readMessage(stanzas[0], parsers).server.accountId, "3");
    EXPECT_EQ(moods, QStringList{"calm"});
}

TEST(Session, ServerIsHostAndPort)
{
    struct Case {
        QString setting;
        QString host;
        quint16 port;
    };
    Session session;
    // Brackets set an IPv6 host apart from its port and are dropped; "::1" without them is a host
    // as a whole. 99999 does not fit into 16 bits, so "chat" keeps the default 5222. One session
    // takes all the settings, so the port 5301 must not linger when "[::1]" follows.
    for (const Case& test : {Case{"chat.zelvo.test", "chat.zelvo.test", 5222},
                             Case{"localhost:5300", "localhost", 5300}, Case{"[::1]:5301", "::1", 5301},
                             Case{"[::1]", "::1", 5222}, Case{"::1", "::1", 5222}, Case{"chat:99999", "chat", 5222}}) {
        session.setServer(test.setting);
        EXPECT_EQ(session.host(), test.host) << test.setting.toStdString();
        EXPECT_EQ(session.port(), test.port) << test.setting.toStdString();
    }
}
