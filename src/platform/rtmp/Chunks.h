#pragma once

#include "platform/rtmp/Message.h"

#include <QByteArrayView>
#include <QString>

#include <deque>
#include <map>
#include <optional>

namespace rtmp {

constexpr int DefaultChunkSize = 128;
/// The largest chunk size a peer may ask for: the field has 31 bits.
constexpr quint32 MaxChunkSize = 0x7FFFFFFF;

/// Turns the peer's chunk stream into whole messages. It holds only bytes that have arrived: a message's
/// announced length reserves nothing.
class ChunkReader {
public:
    /// Takes bytes as they come, in pieces of any size.
    void feed(QByteArrayView bytes);
    /// The next whole message, when one is complete.
    std::optional<Message> next();

    /// The reader follows the peer's Set Chunk Size messages by itself.
    void setChunkSize(quint32 size) { chunkSize_ = size; }
    quint32 chunkSize() const { return chunkSize_; }
    /// From the peer's Abort: the partly read message on that chunk stream is dropped.
    void abort(quint32 chunkStream);

    bool failed() const { return !error_.isEmpty(); }
    QString error() const { return error_; }

private:
    struct ChunkStream {
        quint32 timestamp = 0;
        quint32 delta = 0;
        quint32 length = 0;
        quint8 type = 0;
        quint32 streamId = 0;
        bool extended = false;
        /// The extended time of the message's first chunk, which its later chunks may repeat.
        quint32 extendedField = 0;
        bool started = false;
        QByteArray partial;
    };

    /// Reads one chunk from the buffer; false when it is not all there yet.
    bool readChunk();
    bool fail(QString error);

    QByteArray buffer_;
    qsizetype offset_ = 0;
    quint32 chunkSize_ = DefaultChunkSize;
    std::map<quint32, ChunkStream> streams_;
    std::deque<Message> ready_;
    QString error_;
};

/// Cuts messages into chunks, with the smallest header that each chunk allows.
class ChunkWriter {
public:
    /// Appends the chunks of one message. Its chunk stream is the message's, or one chosen by its type.
    void write(QByteArray& out, const Message& message);
    /// Takes effect for the messages written after it; the caller sends Set Chunk Size before.
    void setChunkSize(quint32 size) { chunkSize_ = size; }
    quint32 chunkSize() const { return chunkSize_; }

    /// Protocol control, commands, and audio and video of each stream keep chunk streams of their own.
    static quint32 chunkStreamFor(const Message& message);

private:
    struct Previous {
        quint32 timestamp = 0;
        quint32 delta = 0;
        quint32 length = 0;
        quint8 type = 0;
        quint32 streamId = 0;
        bool valid = false;
    };

    quint32 chunkSize_ = DefaultChunkSize;
    std::map<quint32, Previous> previous_;
};

} // namespace rtmp
