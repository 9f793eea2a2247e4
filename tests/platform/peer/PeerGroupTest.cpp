/*
 * Tests encrypted group messaging over multicast at three levels: the sealed datagram, the guard
 * against repeats, and whole groups exchanging hellos and postings. Member wraps a Group and
 * records its signals, while Eavesdropper is a bare socket on the same port that keeps the raw
 * traffic and can inject datagrams built by forged. Members hear each other when they share both
 * port and name, since the key is derived from the name.
 */
#include "platform/peer/Group.h"
#include "support/Testing.h"

#include <QJsonArray>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

using namespace peer;

namespace {

// Has to match the address the groups use, or Eavesdropper would neither hear them nor reach them.
const QHostAddress multicast("225.225.0.1");

/// A port of its own for each test, so that tests running side by side do not hear each other.
quint16 freePort()
{
    // Port 0 lets the system choose. The probe closes on return, which leaves the port for the
    // members to bind; 0 comes back when binding fails.
    QUdpSocket probe;
    return probe.bind(QHostAddress::AnyIPv4, 0) ? probe.localPort() : 0;
}

// Text outside ASCII, markup characters and a fraction are included so that a comparison after the
// trip shows any loss in encoding.
const QJsonObject playCommand{
    {"code", "remote.send.play"},
    {"sender", "someone"},
    {"channel", QJsonObject{{"channel_id", "12"}, {"title", "新闻 📺 <&>"}}},
    {"playListIdx", 2},
    {"seekTime", 95.5},
    {"timestamp", "1767000000000"},
};

// Joins a group and records what it signals. The order of the fields matters: context is destroyed
// before group, which cuts the connections, so a signal sent while the group shuts down cannot
// reach lists that are already gone.
struct Member {
    explicit Member(const QString& name, quint16 port)
    {
        // Connected before join, so that nothing signalled from the start on is missed.
        QObject::connect(&group, &Group::neighbourJoined, &context, [this](const QString& who) { joined << who; });
        QObject::connect(&group, &Group::neighbourLeft, &context, [this](const QString& who) { left << who; });
        QObject::connect(&group, &Group::postingReceived, &context,
                         [this](const QJsonObject& posting, const QString&) { postings << posting; });
        EXPECT_TRUE(group.join({.name = name, .port = port})) << group.error().toStdString();
    }

    Group group;
    QObject context;
    QStringList joined, left;
    QList<QJsonObject> postings;
};

/// Listens to the group's port as an outsider would, keeping every datagram.
struct Eavesdropper {
    explicit Eavesdropper(quint16 port) : port(port)
    {
        // Sharing the address lets this socket bind a port that members in the same process bind
        // too.
        EXPECT_TRUE(socket.bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
        EXPECT_TRUE(socket.joinMulticastGroup(multicast, QNetworkInterface::interfaceFromName("lo")));
        // Members run on this same machine, so datagrams sent from here have to be looped back to
        // reach them.
        socket.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
        socket.setMulticastInterface(QNetworkInterface::interfaceFromName("lo"));
        QObject::connect(&socket, &QUdpSocket::readyRead, [this] {
            while (socket.hasPendingDatagrams())
                heard << socket.receiveDatagram().data();
        });
    }

    void send(const QByteArray& datagram) { socket.writeDatagram(datagram, multicast, port); }

    quint16 port;
    QUdpSocket socket;
    QList<QByteArray> heard;
};

// Builds a datagram that did not come from a Group. A positive age puts its time in the past, a
// negative one in the future. The sender is the same on each call, so the receiver's check of
// sequence numbers applies across forged datagrams.
Datagram forged(Datagram::Kind kind, quint64 sequence, qint64 age = 0)
{
    Datagram datagram{.kind = kind,
                      .sequence = sequence,
                      .timestamp = base::Clock::current().now().toMSecsSinceEpoch() - age,
                      .posting = kind == Datagram::Kind::Posting ? playCommand : QJsonObject()};
    datagram.sender.fill(7);
    return datagram;
}

} // namespace

TEST(PeerDatagram, OpensOnlyWithTheGroupsKeyAndCarriesNeitherNameNorContentInTheClear)
{
    const GroupKey key = deriveKey("remote/mobile-42");
    const Datagram posting = forged(Datagram::Kind::Posting, 9);
    const QByteArray wire = posting.seal(key);

    const std::optional<Datagram> opened = Datagram::open(key, wire);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->kind, Datagram::Kind::Posting);
    EXPECT_EQ(opened->sender, posting.sender);
    EXPECT_EQ(opened->sequence, 9u);
    EXPECT_EQ(opened->timestamp, posting.timestamp);
    EXPECT_EQ(opened->posting, playCommand);
    EXPECT_NE(posting.seal(key), wire); // a fresh nonce each time

    // A name that differs in one digit gives a key that does not open the datagram.
    EXPECT_FALSE(Datagram::open(deriveKey("remote/mobile-43"), wire));
    EXPECT_FALSE(wire.contains("mobile-42"));
    EXPECT_FALSE(wire.contains("remote.send.play"));
    // Flipping one bit at the start, further in or at the very end must each make opening fail.
    for (qsizetype at : {qsizetype(0), qsizetype(10), wire.size() - 1}) {
        QByteArray tampered = wire;
        tampered[at] = static_cast<char>(tampered[at] ^ 0x20);
        EXPECT_FALSE(Datagram::open(key, tampered)) << at;
    }
    EXPECT_FALSE(Datagram::open(key, wire.left(wire.size() - 1)));
    EXPECT_FALSE(Datagram::open(key, {}));
}

TEST(PeerDatagram, OnlyWellFormedContentIsRead)
{
    // Works on the content before sealing, whose first byte is the kind. With 2 there, exactly one
    // JSON object has to follow, and with 4 the content is refused.
    QByteArray plain = forged(Datagram::Kind::Hello, 1).plain();
    EXPECT_TRUE(Datagram::read(plain));
    EXPECT_FALSE(Datagram::read(plain + "{}")); // a hello carries nothing
    plain[0] = 2;
    for (const char* payload : {"{\"a\":1}", "[1]", "{\"a\":1} x", "{\"a\":01}", "{\"a\":\"\\u0000\"}x", "{'a':1}"})
        EXPECT_EQ(bool(Datagram::read(plain + payload)), payload == std::string_view("{\"a\":1}")) << payload;
    // The length of 10 keeps the raw NUL inside the string, which JSON does not allow.
    EXPECT_FALSE(Datagram::read(plain + QByteArray("{\"a\":\"b\0\"}", 10)));
    plain[0] = 4;
    EXPECT_FALSE(Datagram::read(plain));
}

TEST(PeerReplayGuard, AdmitsEachDatagramOnceAndOnlyWhileItIsRecent)
{
    // forged reads the clock on each call, so the time has to stand still for WindowMs and
    // WindowMs + 1 to differ reliably.
    const support::ManualClock clock; // the edges of the window are exact to the millisecond
    ReplayGuard guard;
    const qint64 now = base::Clock::current().now().toMSecsSinceEpoch();
    EXPECT_TRUE(guard.admit(forged(Datagram::Kind::Hello, 5), now));
    EXPECT_FALSE(guard.admit(forged(Datagram::Kind::Hello, 5), now));
    EXPECT_FALSE(guard.admit(forged(Datagram::Kind::Hello, 4), now));
    // Gaps are fine: 7 may follow 5, but 4 may not.
    EXPECT_TRUE(guard.admit(forged(Datagram::Kind::Hello, 7), now));
    // 8 and 9 are higher than the last admitted sequence, so their age alone gets them refused:
    // one is too old, the other too far ahead. An age of exactly WindowMs still passes.
    EXPECT_FALSE(guard.admit(forged(Datagram::Kind::Hello, 8, ReplayGuard::WindowMs + 1), now));
    EXPECT_FALSE(guard.admit(forged(Datagram::Kind::Hello, 9, -ReplayGuard::WindowMs - 1), now));
    EXPECT_TRUE(guard.admit(forged(Datagram::Kind::Hello, 10, ReplayGuard::WindowMs), now));

    // Found by fuzzing: times at the ends of the range.
    Datagram extreme = forged(Datagram::Kind::Hello, 11);
    for (const qint64 time : {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}) {
        extreme.timestamp = time;
        // A plain subtraction of these times could overflow. The same datagram is then admitted
        // with its own time as the present, which also shows that a refusal does not use up the
        // sequence number.
        EXPECT_FALSE(guard.admit(extreme, now));
        EXPECT_TRUE(guard.admit(extreme, time));
        ++extreme.sequence;
    }
}

TEST(PeerGroup, MembersSeeEachOtherJoinAndGetEachOthersPostingsButOtherGroupsHearNothing)
{
    const quint16 port = freePort();
    Member tv("remote/mobile-1", port);
    Member remote("remote/mobile-1", port);
    // Shares the port and so receives the same datagrams; the name alone sets it apart.
    Member stranger("remote/mobile-2", port);

    ASSERT_EVENTUALLY(tv.joined == QStringList{remote.group.address()} &&
                      remote.joined == QStringList{tv.group.address()});
    ASSERT_TRUE(remote.group.post(playCommand));
    ASSERT_EVENTUALLY(!tv.postings.empty());
    EXPECT_EQ(tv.postings, QList{playCommand});

    // The text alone fills the maximum, and the JSON around it goes over.
    QJsonObject huge{{"code", QString(Datagram::MaximumPayload, 'x')}};
    EXPECT_FALSE(remote.group.post(huge));

    remote.group.leave();
    ASSERT_EVENTUALLY(!tv.left.empty());
    EXPECT_EQ(tv.left, QStringList{remote.group.address()});
    EXPECT_FALSE(remote.group.post(playCommand));
    // Handles what is still waiting, so that the empty lists below mean more than that nothing was
    // read yet.
    support::processEvents();
    EXPECT_TRUE(stranger.joined.empty());
    EXPECT_TRUE(stranger.postings.empty());
    EXPECT_TRUE(remote.postings.empty()); // not its own
}

TEST(PeerGroup, TamperedRepeatedAndStaleDatagramsAreDropped)
{
    const quint16 port = freePort();
    const QString name = "remote/mobile-3";
    Eavesdropper outsider(port);
    Member tv(name, port);
    Member remote(name, port);
    ASSERT_EVENTUALLY(tv.joined.size() == 1);
    ASSERT_TRUE(remote.group.post(playCommand));
    ASSERT_EVENTUALLY(tv.postings.size() == 1 && !outsider.heard.empty());

    const auto opened = [&](const QByteArray& wire) { return Datagram::open(deriveKey(name), wire); };
    // The outsider hears hellos as well, so the posting has to be found by opening what was heard.
    // The result points into that list, which may grow whenever events are handled, so it is used
    // before the next wait.
    const auto posted = std::ranges::find_if(outsider.heard, [&](const QByteArray& wire) {
        const auto datagram = opened(wire);
        return datagram && datagram->kind == Datagram::Kind::Posting;
    });
    ASSERT_NE(posted, outsider.heard.end());
    QByteArray tampered = *posted;
    tampered[tampered.size() / 2] = static_cast<char>(tampered[tampered.size() / 2] ^ 1);
    outsider.send(*posted);
    outsider.send(tampered);
    // Sealed with the key, but old: as if recorded before the receiver last started.
    outsider.send(forged(Datagram::Kind::Posting, 1, 2 * ReplayGuard::WindowMs).seal(deriveKey(name)));
    // A member that knows the name, posting once, last: the others would have arrived before it.
    Datagram control = forged(Datagram::Kind::Posting, 1);
    control.posting = {{"code", "control"}};
    // Has the same sender and sequence as the stale datagram before it, and gets in because a
    // refused one leaves no trace in the guard.
    outsider.send(control.seal(deriveKey(name)));

    ASSERT_EVENTUALLY(tv.postings.size() > 1 && tv.postings.back() == control.posting);
    EXPECT_EQ(tv.postings, (QList{playCommand, control.posting}));
}

TEST(PeerGroup, NeighbourThatFallsSilentHasLeft)
{
    // Set up before the member and the forged hello, so that both go by the manual time.
    support::ManualClock clock;
    const quint16 port = freePort();
    const QString name = "remote/mobile-4";
    Member tv(name, port);
    Eavesdropper outsider(port);
    outsider.send(forged(Datagram::Kind::Hello, 1).seal(deriveKey(name)));
    ASSERT_EVENTUALLY(tv.joined.size() == 1);

    // One millisecond short of the allowed silence, the neighbour still counts as present. One
    // more interval passes the limit, and it is reported as left.
    clock.advance(Group::HelloInterval * Group::MissedHellos - 1ms);
    EXPECT_TRUE(tv.left.empty());
    clock.advance(Group::HelloInterval);
    EXPECT_EQ(tv.left, tv.joined);
    EXPECT_TRUE(tv.group.neighbours().empty());
}

TEST(PeerGroup, UnknownInterfaceIsAFailureThatSaysSo)
{
    qputenv("ZELVO_PEER_INTERFACE", "no-such-interface");
    Group group;
    EXPECT_FALSE(group.join({.name = "remote/mobile-5", .port = freePort()}));
    EXPECT_THAT(group.error().toStdString(), testing::HasSubstr("no-such-interface"));
    EXPECT_FALSE(group.post(playCommand));
    // Set back to loopback, not cleared, so that groups joined later in this program use the
    // interface that Eavesdropper listens on.
    qputenv("ZELVO_PEER_INTERFACE", "lo");
}
