#pragma once

#include "platform/base/Timer.h"
#include "platform/peer/Datagram.h"
#include "platform/peer/ReplayGuard.h"

#include <QHostAddress>
#include <QMap>
#include <QObject>

#include <memory>

class QUdpSocket;

namespace peer {

/// A group of peers on the local network, without a server: members find each other by multicast and post objects
/// to all the others. Every datagram is sealed with a key derived from the group's name, so only members that know
/// the name take part, and the name is never sent. Repeats, replays and stale datagrams are dropped.
///
/// The network interface is ZELVO_PEER_INTERFACE; unset, the system chooses.
class Group : public QObject {
    Q_OBJECT
public:
    /// Members say hello this often, and one not heard for `MissedHellos` of them has left.
    static constexpr auto HelloInterval = 5s;
    static constexpr int MissedHellos = 3;

    struct Settings {
        QString name;
        QHostAddress address{QStringLiteral("225.225.0.1")};
        quint16 port = 30303;
    };

    explicit Group(QObject* parent = nullptr);
    ~Group() override;

    /// Joins the group, leaving any other first. When false, error() says why.
    bool join(const Settings& settings);
    /// Tells the others and leaves.
    void leave();
    bool joined() const { return socket_ != nullptr; }
    QString error() const { return error_; }

    /// This member's address in the group, which the others see postings come from.
    QString address() const { return addressOf(identity_); }
    QStringList neighbours() const { return neighbours_.keys(); }

    /// Posts an object to every other member. False when not joined, or when it is too large for one datagram.
    bool post(const QJsonObject& object);

signals:
    void neighbourJoined(const QString& address);
    void neighbourLeft(const QString& address);
    void postingReceived(const QJsonObject& posting, const QString& from);

private:
    bool send(Datagram::Kind kind, const QJsonObject& posting = {});
    void receive();
    void handle(const Datagram& datagram);
    void sayHello();

    Settings settings_;
    GroupKey key_{};
    Identity identity_{};
    quint64 sequence_ = 0;
    std::unique_ptr<QUdpSocket> socket_;
    ReplayGuard guard_;
    /// When each neighbour was last heard, by the clock's elapsed time.
    QMap<QString, base::Milliseconds> neighbours_;
    base::Timer hellos_{HelloInterval};
    QString error_;
};

} // namespace peer
