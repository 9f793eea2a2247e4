/*
 * Joins a UDP multicast group, announces this member and turns arriving datagrams into neighbour
 * and posting signals. A join builds its socket first and fills the session state (key, identity,
 * sequence, guard) only once the socket works; leaving says goodbye and drops it. Holding a socket
 * is what being joined means, so sending and receiving both test for it. An arriving datagram must
 * open with the key, come from another identity and pass the guard before it touches the neighbour
 * table, which the hello timer prunes.
 */
#include "platform/peer/Group.h"

#include "platform/base/Log.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

#include <sodium.h>

namespace peer {
namespace {

qint64 wallClock()
{
    return base::Clock::current().now().toMSecsSinceEpoch();
}

} // namespace

Group::Group(QObject* parent) : QObject(parent)
{
    connect(&hellos_, &base::Timer::ticked, this, &Group::sayHello);
}

Group::~Group()
{
    leave();
}

bool Group::join(const Settings& settings)
{
    // Leaving comes first, so a join that fails further down ends in no group, not in the former
    // one.
    leave();
    error_.clear();
    // The identity below is drawn from libsodium, which must have started first; starting it again costs nothing.
    if (sodium_init() < 0)
        return error_ = "libsodium cannot start", false;
    // The socket stays local until every step has succeeded: an early return destroys it, and
    // socket_ stays null.
    auto socket = std::make_unique<QUdpSocket>();
    const QString interfaceName = qEnvironmentVariable("ZELVO_PEER_INTERFACE");
    const QNetworkInterface networkInterface = QNetworkInterface::interfaceFromName(interfaceName);
    if (!interfaceName.isEmpty() && !networkInterface.isValid())
        return error_ = "No network interface " + interfaceName, false;
    if (!socket->bind(QHostAddress::AnyIPv4, settings.port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return error_ = socket->errorString(), false;
    // Loopback lets members on one machine hear each other; our own datagrams are told apart by the identity.
    socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
    const bool inGroup = networkInterface.isValid() ? socket->joinMulticastGroup(settings.address, networkInterface)
                                                    : socket->joinMulticastGroup(settings.address);
    if (!inGroup)
        return error_ = socket->errorString(), false;
    // Joining on an interface only governs what is received; without this, outgoing multicast
    // would still take the system's choice.
    if (networkInterface.isValid())
        socket->setMulticastInterface(networkInterface);

    settings_ = settings;
    key_ = deriveKey(settings.name);
    // Guards track the sequence by sender, so a fresh identity is what lets the sequence restart
    // at 0 with each join.
    randombytes_buf(identity_.data(), identity_.size());
    sequence_ = 0;
    guard_ = {};
    socket_ = std::move(socket);
    connect(socket_.get(), &QUdpSocket::readyRead, this, &Group::receive);
    hellos_.start();
    send(Datagram::Kind::Hello);
    return true;
}

void Group::leave()
{
    if (!socket_)
        return;
    // The goodbye needs the socket, so it goes out before the reset. The neighbours are then
    // cleared without a neighbourLeft for each.
    send(Datagram::Kind::Goodbye);
    hellos_.stop();
    socket_.reset();
    neighbours_.clear();
}

bool Group::post(const QJsonObject& object)
{
    return send(Datagram::Kind::Posting, object);
}

bool Group::send(Datagram::Kind kind, const QJsonObject& posting)
{
    if (!socket_)
        return false;
    // The sequence rises even when the datagram is then refused for its size; the gap does no
    // harm, as a guard only asks for a higher number.
    const Datagram datagram{
        .kind = kind, .sender = identity_, .sequence = ++sequence_, .timestamp = wallClock(), .posting = posting};
    // The limit is measured on the whole unsealed datagram, not on the posting alone.
    if (datagram.plain().size() > Datagram::MaximumPayload) {
        qCWarning(debugLog) << "A posting too large for the peer group was not sent";
        return false;
    }
    const QByteArray wire = datagram.seal(key_);
    return socket_->writeDatagram(wire, settings_.address, settings_.port) == wire.size();
}

void Group::receive()
{
    // The socket is tested on each pass, since a slot run by a signal from handle() may have
    // called leave().
    while (socket_ && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram received = socket_->receiveDatagram();
        const std::optional<Datagram> datagram = Datagram::open(key_, received.data());
        if (!datagram || datagram->sender == identity_)
            continue; // another group's, damaged, or our own
        if (!guard_.admit(*datagram, wallClock())) {
            qCDebug(debugLog) << "Dropped a repeated or stale datagram of the peer group";
            continue;
        }
        handle(*datagram);
    }
}

void Group::handle(const Datagram& datagram)
{
    const QString from = addressOf(datagram.sender);
    if (datagram.kind == Datagram::Kind::Goodbye) {
        // A goodbye from a member not in the table removes nothing and so emits nothing.
        if (neighbours_.remove(from))
            emit neighbourLeft(from);
        return;
    }
    const bool known = neighbours_.contains(from);
    neighbours_.insert(from, base::Clock::current().elapsed());
    if (!known) {
        // The sender is already in the table here, so the exchange ends by itself: A hears B and
        // replies, B replies once on first hearing A, and A then knows B.
        send(Datagram::Kind::Hello); // so that the newcomer need not wait for our next one
        emit neighbourJoined(from);
    }
    if (datagram.kind == Datagram::Kind::Posting)
        emit postingReceived(datagram.posting, from);
}

void Group::sayHello()
{
    // With 5 s and 3 missed hellos this is 15 s; a neighbour last heard exactly 15 s ago is
    // dropped.
    const base::Milliseconds silence = HelloInterval * MissedHellos;
    const base::Milliseconds now = base::Clock::current().elapsed();
    for (auto neighbour = neighbours_.begin(); neighbour != neighbours_.end();) {
        if (now - neighbour.value() < silence) {
            ++neighbour;
            continue;
        }
        // The key is copied before erase() destroys the entry it lives in.
        const QString gone = neighbour.key();
        neighbour = neighbours_.erase(neighbour);
        emit neighbourLeft(gone);
    }
    send(Datagram::Kind::Hello);
}

} // namespace peer
