#pragma once

#include "platform/base/Timer.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <memory>
#include <vector>

class QTcpSocket;

namespace demo {

/// A slow line on loopback: it passes every connection made to it on to a server, each way at most at its rate.
/// Small socket buffers on both sides push back on the sender, as a congested link does.
class ThrottlingProxy : public QObject {
    Q_OBJECT
public:
    ThrottlingProxy(quint16 serverPort, QObject* parent = nullptr);
    ~ThrottlingProxy() override;

    /// On a free loopback port.
    bool listen();
    quint16 port() const { return listener_.serverPort(); }

    /// Bytes a second from the clients to the server, and back; 0 is unlimited.
    void setUpstreamRate(qint64 bytesPerSecond) { upstream_ = bytesPerSecond; }
    void setDownstreamRate(qint64 bytesPerSecond) { downstream_ = bytesPerSecond; }

private:
    struct Line;

    void accept();
    void tick();
    void pass(QTcpSocket& from, QTcpSocket& to, qint64 rate, qint64& allowance);

    quint16 serverPort_;
    QTcpServer listener_;
    base::Timer pacer_;
    base::Milliseconds lastTick_{};
    qint64 upstream_ = 0;
    qint64 downstream_ = 0;
    std::vector<std::unique_ptr<Line>> lines_;
};

} // namespace demo
