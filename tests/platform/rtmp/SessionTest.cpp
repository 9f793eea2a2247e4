/*
 * Drives RTMP sessions in memory: bytes taken from one session's outgoing queue are handed to the
 * other's receive(), with no socket between them. Two of the tests feed a server bytes written by
 * hand instead, to pin down the wire format and the refusal of a bad handshake. Messages are then
 * drained from a session and compared, which also shows which control messages the session keeps
 * to itself. A test that needs an open session starts from Pair, whose handshake is already done.
 */
#include "platform/rtmp/Session.h"
#include "platform/rtmp/Commands.h"
#include "support/Testing.h"

using rtmp::Message;
using rtmp::MessageType;
using rtmp::Session;

namespace {

// Spaces in the text are skipped by fromHex, so the callers use them to set header fields apart.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

/// Carries bytes both ways until both ends are quiet.
void exchange(Session& a, Session& b)
{
    // What b queues in reply to the bytes it has just been given goes back in the same round; the
    // loop ends once neither side has anything left to say.
    while (a.hasOutgoing() || b.hasOutgoing()) {
        b.receive(a.takeOutgoing());
        a.receive(b.takeOutgoing());
    }
}

std::vector<Message> received(Session& session)
{
    std::vector<Message> messages;
    // Reading empties the session's queue, so a second call returns only messages that came after
    // the first.
    while (auto message = session.next())
        messages.push_back(*message);
    return messages;
}

// Only the client is started: the server's half of the handshake is its answer to the bytes it
// receives.
struct Pair {
    Session client{Session::Role::Client};
    Session server{Session::Role::Server};

    Pair()
    {
        client.start();
        exchange(client, server);
    }
};

} // namespace

TEST(Session, ShakesHandsAndCarriesMessagesWithEachSidesChunkSize)
{
    Session client(Session::Role::Client);
    Session server(Session::Role::Server);
    const Message hello = rtmp::makeMessage(MessageType::Command, 0, 0, QByteArray(5000, 'h'));
    client.send(hello); // before the handshake: held back
    client.setChunkSize(4096);
    client.start();
    // The version byte and the 1536-byte handshake block, and nothing of the 5000-byte message
    // queued above.
    EXPECT_EQ(client.takeOutgoing().size(), 1 + 1536);

    // The first client's opening bytes have been taken and dropped, so the server needs another
    // client to shake hands with.
    Session fresh(Session::Role::Client);
    fresh.start();
    exchange(fresh, server);
    ASSERT_TRUE(server.established());
    ASSERT_TRUE(fresh.established());

    Pair pair;
    pair.client.send(hello);
    // Set between two equal messages, so that the server has to switch sizes: 5000 bytes go as 40
    // chunks at RTMP's initial 128 bytes, then as two at 4096 (4096 + 904).
    pair.client.setChunkSize(4096);
    pair.client.send(hello);
    // Each direction has its own size: the 70000-byte answer travels as 60000 + 10000 while the
    // client keeps sending at 4096.
    pair.server.setChunkSize(60000);
    const Message answer = rtmp::makeMessage(MessageType::Video, 1, 33, QByteArray(70000, 'v'));
    pair.server.send(answer);
    exchange(pair.client, pair.server);

    auto atServer = received(pair.server);
    // The size change itself is not handed out as a message.
    ASSERT_EQ(atServer.size(), 2u);
    EXPECT_EQ(atServer[1].payload, hello.payload);
    EXPECT_EQ(pair.server.peerChunkSize(), 4096u);
    auto atClient = received(pair.client);
    ASSERT_EQ(atClient.size(), 1u);
    EXPECT_EQ(atClient[0].payload, answer.payload);
    EXPECT_EQ(atClient[0].timestamp, 33u);
}

TEST(Session, RefusesAnotherHandshakeVersion)
{
    Session server(Session::Role::Server);
    // A complete opening in length, so only the version, 6 where RTMP uses 3, can be the cause of
    // the failure.
    server.receive(QByteArray(1, '\6') + QByteArray(1536, '\0'));
    EXPECT_TRUE(server.failed());
}

TEST(Session, TakesAChunkSizeChangeInTheMiddleOfAMessage)
{
    Pair pair;
    const QByteArray payload(200, 'p');
    // Full header on chunk stream 4: time 0, length 0xc8 = 200, type 8 (audio), message stream 1
    // in little-endian order. The first 128 bytes follow.
    QByteArray bytes = hex("04 000000 0000c8 08 01000000") + payload.left(128);
    bytes += hex("02 000000 000004 01 00000000 00000032"); // Set Chunk Size 50 on the control stream
    // The byte c4 continues chunk stream 4 without a new header. At the new size the remaining 72
    // bytes come as 50 + 22.
    bytes += hex("c4") + payload.mid(128, 50) + hex("c4") + payload.mid(178);
    pair.server.receive(bytes);
    const auto messages = received(pair.server);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].payload, payload);
    EXPECT_FALSE(pair.server.failed());
}

TEST(Session, AnswersPingsAcknowledgesItsWindowAndSaysItsOwn)
{
    Pair pair;
    pair.server.send(rtmp::userControlMessage(rtmp::UserControl::PingRequest, 1234));
    pair.server.send(rtmp::controlMessage(MessageType::WindowAckSize, 100));
    Message bandwidth = rtmp::controlMessage(MessageType::SetPeerBandwidth, 5000000);
    bandwidth.payload.append('\2');
    pair.server.send(bandwidth);
    // Delivered before the audio is sent, so the window of 100 bytes already holds when the 150
    // bytes arrive and exceed it.
    pair.client.receive(pair.server.takeOutgoing());
    pair.server.send(rtmp::makeMessage(MessageType::Audio, 1, 0, QByteArray(150, 'a')));
    pair.client.receive(pair.server.takeOutgoing());

    EXPECT_EQ(received(pair.client).size(), 1u); // only the audio reaches the owner
    pair.server.receive(pair.client.takeOutgoing());
    // A control message that the server failed to keep to itself would show up here as an extra
    // pair.
    std::vector<std::pair<int, quint32>> answers;
    for (const auto& message : received(pair.server))
        answers.emplace_back(message.type, message.kind() == MessageType::UserControl
                                               ? rtmp::parseUserControl(message)->value
                                               : *rtmp::controlValue(message));
    // Acknowledgement and Window Ack Size are the server's to handle; the answer to the ping reaches it too.
    EXPECT_EQ(answers, (std::vector<std::pair<int, quint32>>{{int(MessageType::UserControl), 1234}}));
}

TEST(Session, SplitsAggregatesIntoMediaMessagesOnTheAggregatesTime)
{
    Pair pair;
    // Each tag is type, 3-byte size, 3-byte time, time extension, 3-byte stream id, data, then a
    // back pointer of 11 header bytes plus the data: 0x0d = 13 for two bytes, 0x0c = 12 for one.
    const QByteArray tags = hex("08 000002 000064 00 000000 a1a2 0000000d" // audio at 100
                                "09 000001 00006e 00 000000 b1 0000000c"   // video at 110
                                "08 000001 000078 00 000000 c1");          // audio at 120, no back pointer
    pair.server.send(rtmp::makeMessage(MessageType::Aggregate, 1, 1000, tags));
    // The tag claims 0xff = 255 bytes and only one follows, which fails the session.
    pair.server.send(rtmp::makeMessage(MessageType::Aggregate, 1, 0, hex("08 0000ff 000000 00 000000 aa")));
    pair.client.receive(pair.server.takeOutgoing());

    std::vector<std::tuple<int, quint32, QByteArray>> media;
    for (const auto& message : received(pair.client))
        media.emplace_back(message.type, message.timestamp, message.payload);
    // The first tag's time maps to the aggregate's, and the others keep their distance from it:
    // 1000 + (110 - 100) = 1010 and 1000 + (120 - 100) = 1020. All three can still be read
    // although the later aggregate failed the session.
    EXPECT_EQ(media, (std::vector<std::tuple<int, quint32, QByteArray>>{
                         {8, 1000, hex("a1a2")}, {9, 1010, hex("b1")}, {8, 1020, hex("c1")}}));
    EXPECT_TRUE(pair.client.failed());
}
