#pragma once

#include "platform/rtmp/Chunks.h"
#include "platform/rtmp/Handshake.h"

#include <deque>

namespace rtmp {

/// One end of an RTMP conversation, without a socket: bytes from the peer go in, whole messages and bytes for
/// the peer come out. It does the handshake, the chunking and the protocol's own housekeeping (chunk sizes,
/// aborts, acknowledgements, answers to pings) and splits aggregates into their media messages.
class Session {
public:
    using Role = Handshake::Role;

    explicit Session(Role role);

    /// A client's first bytes; a server waits for the peer.
    void start();
    void receive(QByteArrayView bytes);
    /// What is to be sent to the peer now.
    QByteArray takeOutgoing();
    bool hasOutgoing() const { return !outgoing_.isEmpty(); }

    /// The next message for the owner: commands, data, media and the user control events other than pings.
    std::optional<Message> next();

    /// Queued until the handshake is done.
    void send(const Message& message);
    /// Tells the peer, and cuts what follows into chunks of this size.
    void setChunkSize(quint32 size);
    /// Asks the peer to acknowledge each time it has received this many bytes.
    void setWindowAckSize(quint32 size);
    /// Limits what the peer sends before it has our acknowledgement; the limit type 2 is dynamic.
    void setPeerBandwidth(quint32 size, quint8 limitType = 2);

    bool established() const { return handshake_.done(); }
    bool failed() const { return !error_.isEmpty(); }
    QString error() const { return error_; }
    quint64 bytesReceived() const { return bytesReceived_; }
    quint32 peerChunkSize() const { return reader_.chunkSize(); }

private:
    void write(const Message& message);
    void handle(Message message);
    void fail(QString error);

    Handshake handshake_;
    ChunkReader reader_;
    ChunkWriter writer_;
    QByteArray outgoing_;
    std::deque<Message> pending_;
    std::deque<Message> incoming_;
    QString error_;
    quint64 bytesReceived_ = 0;
    quint64 acknowledged_ = 0;
    quint32 peerWindow_ = 0;
    quint32 windowSent_ = 0;
};

} // namespace rtmp
