#pragma once

#include <QByteArray>

#include <cstdint>

namespace rtmp {

/// The kinds of message that peers exchange.
enum class MessageType : quint8 {
    SetChunkSize = 1,
    Abort = 2,
    Acknowledgement = 3,
    UserControl = 4,
    WindowAckSize = 5,
    SetPeerBandwidth = 6,
    Audio = 8,
    Video = 9,
    Amf3Data = 15,
    Amf3Command = 17,
    Data = 18,
    Command = 20,
    Aggregate = 22,
};

/// Events of the user control message.
enum class UserControl : quint16 {
    StreamBegin = 0,
    StreamEof = 1,
    StreamDry = 2,
    SetBufferLength = 3,
    StreamIsRecorded = 4,
    PingRequest = 6,
    PingResponse = 7,
};

/// One whole message, reassembled from its chunks or about to be cut into them.
struct Message {
    quint8 type = 0;
    quint32 streamId = 0;
    /// Milliseconds; 32 bits that wrap.
    quint32 timestamp = 0;
    QByteArray payload;
    /// The chunk stream it came on, or the one to send it on (0 lets the writer choose by type).
    quint32 chunkStream = 0;

    MessageType kind() const { return MessageType(type); }
    bool operator==(const Message&) const = default;
};

inline Message makeMessage(MessageType type, quint32 streamId, quint32 timestamp, QByteArray payload)
{
    return {quint8(type), streamId, timestamp, std::move(payload)};
}

} // namespace rtmp
