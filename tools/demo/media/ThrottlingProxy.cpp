/*
 * Pairs each accepted client socket with its own connection to the server and moves bytes between
 * the two on a timer, not when data arrives. Each tick tops up a byte allowance per direction, and
 * passing data spends it. When the allowance or the receiving side is full up, bytes stay in small
 * socket buffers until the sender has to wait.
 */
#include "demo/media/ThrottlingProxy.h"

#include <QTcpSocket>

namespace demo {

namespace {

constexpr auto Pace = base::Milliseconds(10);
/// What a line holds in each direction besides what its rate lets through: a small buffer, so the sender notices.
constexpr int LineBuffer = 16 * 1024;

void bound(QTcpSocket& socket)
{
    // With a bounded read buffer Qt stops reading from the system socket, so unread data holds up
    // the sender instead of piling up here.
    socket.setReadBufferSize(LineBuffer);
    socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, LineBuffer);
    socket.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, LineBuffer);
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

} // namespace

struct ThrottlingProxy::Line {
    std::unique_ptr<QTcpSocket> client;
    std::unique_ptr<QTcpSocket> server;
    qint64 upAllowance = 0;
    qint64 downAllowance = 0;
};

ThrottlingProxy::ThrottlingProxy(quint16 serverPort, QObject* parent)
    : QObject(parent), serverPort_(serverPort), pacer_(Pace, base::Timer::Endless, base::Clock::system())
{
    connect(&listener_, &QTcpServer::newConnection, this, &ThrottlingProxy::accept);
    connect(&pacer_, &base::Timer::ticked, this, &ThrottlingProxy::tick);
}

// Defaulted here, where Line is complete, because destroying `lines_` needs its definition.
ThrottlingProxy::~ThrottlingProxy() = default;

bool ThrottlingProxy::listen()
{
    if (!listener_.listen(QHostAddress::LocalHost, 0))
        return false;
    // Without this the first tick would count time from before listening.
    lastTick_ = base::Clock::system().elapsed();
    pacer_.start();
    return true;
}

void ThrottlingProxy::accept()
{
    while (QTcpSocket* accepted = listener_.nextPendingConnection()) {
        auto line = std::make_unique<Line>();
        line->client.reset(accepted);
        // The listener parents the sockets it hands out; detaching leaves the line as sole owner.
        accepted->setParent(nullptr);
        line->server = std::make_unique<QTcpSocket>();
        bound(*line->client);
        bound(*line->server);
        line->server->connectToHost(QHostAddress::LocalHost, serverPort_);
        // The Line lives on the heap, so this pointer stays valid when `lines_` grows or moves its
        // elements.
        Line* raw = line.get();
        // Either end closing closes the other, once what was passed has gone.
        const auto close = [raw] {
            raw->client->disconnectFromHost();
            raw->server->disconnectFromHost();
        };
        connect(raw->client.get(), &QTcpSocket::disconnected, this, close);
        connect(raw->server.get(), &QTcpSocket::disconnected, this, close);
        lines_.push_back(std::move(line));
    }
}

void ThrottlingProxy::tick()
{
    const base::Milliseconds now = base::Clock::system().elapsed();
    // A line that stalled does not make up for it afterwards.
    const qint64 elapsed = std::min<qint64>((now - lastTick_).count(), 100);
    lastTick_ = now;
    for (auto& line : lines_) {
        if (line->server->state() != QAbstractSocket::ConnectedState)
            continue;
        // At 100000 bytes a second, a 10 ms tick adds 1000 bytes, and the cap of a tenth of a
        // second's worth stops an idle line at 10000. Unlimited directions keep no allowance.
        line->upAllowance =
            upstream_ > 0 ? std::min(line->upAllowance + upstream_ * elapsed / 1000, upstream_ / 10) : 0;
        line->downAllowance =
            downstream_ > 0 ? std::min(line->downAllowance + downstream_ * elapsed / 1000, downstream_ / 10) : 0;
        pass(*line->client, *line->server, upstream_, line->upAllowance);
        pass(*line->server, *line->client, downstream_, line->downAllowance);
    }
    // Lines are removed here, not in the disconnect handler, where a socket would be destroyed
    // during its own signal.
    std::erase_if(lines_, [](const auto& line) {
        return line->client->state() == QAbstractSocket::UnconnectedState &&
               line->server->state() == QAbstractSocket::UnconnectedState;
    });
}

void ThrottlingProxy::pass(QTcpSocket& from, QTcpSocket& to, qint64 rate, qint64& allowance)
{
    // Checked before reading, so what waits to be written can pass LineBuffer by one read.
    if (to.bytesToWrite() >= LineBuffer)
        return;
    const qint64 room = rate > 0 ? allowance : from.bytesAvailable();
    if (room <= 0 || from.bytesAvailable() <= 0)
        return;
    const QByteArray bytes = from.read(room);
    if (rate > 0)
        allowance -= bytes.size();
    to.write(bytes);
}

} // namespace demo
