#include "platform/rtmp/Handshake.h"

#include <QRandomGenerator>
#include <QtEndian>

namespace rtmp {

Handshake::Handshake(Role role) : role_(role)
{
    if (role_ == Role::Server)
        stage_ = Stage::AwaitPeerPacket;
}

QByteArray Handshake::packet() const
{
    // Time, four zero bytes (which ask for the plain handshake), and random bytes.
    QByteArray bytes(PacketSize, '\0');
    auto* words = reinterpret_cast<quint32*>(bytes.data());
    QRandomGenerator::global()->fillRange(words + 2, (PacketSize - 8) / 4);
    return bytes;
}

QByteArray Handshake::start()
{
    if (role_ != Role::Client || stage_ != Stage::Start)
        return {};
    stage_ = Stage::AwaitPeerPacket;
    return Version + packet();
}

qsizetype Handshake::feed(QByteArrayView bytes, QByteArray& answer)
{
    if (failed() || done() || stage_ == Stage::Start)
        return 0;
    const qsizetype wanted = (stage_ == Stage::AwaitPeerPacket ? 1 + PacketSize : PacketSize) - buffer_.size();
    const qsizetype used = std::min(wanted, bytes.size());
    buffer_.append(bytes.first(used));
    if (used < wanted)
        return used;

    if (stage_ == Stage::AwaitPeerPacket) {
        if (buffer_[0] != Version) {
            error_ = QStringLiteral("the peer asked for handshake version %1").arg(int(uchar(buffer_[0])));
            return used;
        }
        const QByteArray peerPacket = buffer_.sliced(1);
        if (role_ == Role::Server)
            answer += Version + packet();
        answer += peerPacket; // the echo: C2 from a client, S2 from a server
        buffer_.clear();
        stage_ = Stage::AwaitEcho;
        return used;
    }
    // The echo is not checked: peers differ in what they put into its time fields.
    buffer_.clear();
    stage_ = Stage::Done;
    return used;
}

} // namespace rtmp
