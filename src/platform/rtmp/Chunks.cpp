/*
 * Converts between whole messages and the interleaved chunks that carry them, keeping the last
 * header of each chunk stream so that later chunks can leave out what has not changed. The reader
 * gathers bytes in a buffer, takes chunks off it while they are complete, and queues each finished
 * message for next(). The writer picks the shortest header that its own record of the previous
 * message allows. Both sides must update that record alike, above all the time step, or the times
 * of later messages drift apart.
 */
#include "platform/rtmp/Chunks.h"

#include <QtEndian>

#include <cstring>

namespace rtmp {

namespace {

// In the 24-bit time field, this value means that the real time follows in 32 bits.
constexpr quint32 ExtendedMark = 0xFFFFFF;

// The bytes are read as unsigned because a plain char may be signed, and 0x80 and above would then
// spread ones over the higher bits.
quint32 read24(const char* bytes)
{
    const auto* b = reinterpret_cast<const uchar*>(bytes);
    return quint32(b[0]) << 16 | quint32(b[1]) << 8 | b[2];
}

void put24(QByteArray& out, quint32 value)
{
    out.append(char(value >> 16));
    out.append(char(value >> 8));
    out.append(char(value));
}

void put32(QByteArray& out, quint32 value)
{
    const auto big = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&big), 4);
}

// Ids 2 to 63 fit in the first byte. There, 0 announces one more byte and 1 two more, holding the
// id less 64 with the low byte first: 400 gives 336, sent as 0x50 0x01.
void putBasicHeader(QByteArray& out, int format, quint32 chunkStream)
{
    const char top = char(format << 6);
    if (chunkStream < 64) {
        out.append(char(top | char(chunkStream)));
    } else if (chunkStream < 320) {
        out.append(top);
        out.append(char(chunkStream - 64));
    } else {
        out.append(char(top | 1));
        out.append(char((chunkStream - 64) & 0xFF));
        out.append(char((chunkStream - 64) >> 8));
    }
}

} // namespace

void ChunkReader::feed(QByteArrayView bytes)
{
    if (failed())
        return;
    buffer_.append(bytes);
    while (!failed() && readChunk()) {
    }
    // Taken bytes are dropped only once they reach 64 KiB or half the buffer, so the rest is not
    // moved after every small chunk. With 100 of 150 bytes taken, the 50 left move to the front.
    if (offset_ > 0 && (offset_ >= 65536 || offset_ * 2 >= buffer_.size())) {
        buffer_.remove(0, offset_);
        offset_ = 0;
    }
}

std::optional<Message> ChunkReader::next()
{
    if (ready_.empty())
        return std::nullopt;
    Message message = std::move(ready_.front());
    ready_.pop_front();
    return message;
}

// Only the payload gathered so far goes. The header stays, so the next chunk on that stream may
// still build on it.
void ChunkReader::abort(quint32 chunkStream)
{
    if (auto found = streams_.find(chunkStream); found != streams_.end())
        found->second.partial.clear();
}

// Returns false so that readChunk() can end with it, which also stops the loop in feed(). Messages
// already queued can still be fetched.
bool ChunkReader::fail(QString error)
{
    error_ = std::move(error);
    buffer_.clear();
    offset_ = 0;
    return false;
}

// Nothing is stored until the whole chunk has arrived. A chunk cut short is parsed again from its
// first byte at the next feed().
bool ChunkReader::readChunk()
{
    const char* data = buffer_.constData() + offset_;
    const qsizetype available = buffer_.size() - offset_;
    if (available < 1)
        return false;
    const int format = uchar(data[0]) >> 6;
    quint32 id = uchar(data[0]) & 0x3F;
    qsizetype at = 1;
    if (id == 0 || id == 1) {
        const qsizetype extra = id == 0 ? 1 : 2;
        if (available < 1 + extra)
            return false;
        id = 64 + uchar(data[1]) + (id == 1 ? quint32(uchar(data[2])) * 256 : 0);
        at += extra;
    }

    static constexpr qsizetype headerSizes[] = {11, 7, 3, 0};
    if (available < at + headerSizes[format])
        return false;

    const auto existing = streams_.find(id);
    // Formats 1 to 3 leave out fields that only an earlier header on the same stream can supply.
    if (format != 0 && existing == streams_.end())
        return fail(QStringLiteral("chunk stream %1 continues a header it never had").arg(id));
    ChunkStream empty;
    const ChunkStream& last = existing != streams_.end() ? existing->second : empty;
    const bool continuing = !last.partial.isEmpty();
    // Inside a message only format 3 may follow, so the length cannot change under the bytes
    // already gathered.
    if (format != 3 && continuing)
        return fail(QStringLiteral("chunk stream %1 began a message inside another").arg(id));

    quint32 field = 0;
    quint32 length = last.length;
    quint8 type = last.type;
    quint32 streamId = last.streamId;
    bool extended = last.extended;
    if (format <= 2) {
        field = read24(data + at);
        extended = field == ExtendedMark;
    }
    if (format <= 1) {
        length = read24(data + at + 3);
        type = quint8(data[at + 6]);
    }
    if (format == 0)
        streamId = qFromLittleEndian<quint32>(data + at + 7);
    at += headerSizes[format];
    if (extended && continuing) {
        // Peers differ on whether a message's later chunks repeat its extended time: it is taken when the next
        // bytes are that time, and otherwise they are the message's own.
        const auto repeated = qToBigEndian(last.extendedField);
        // With fewer than four bytes here, only those are compared: a difference settles the
        // question at once, a match has to wait for more.
        const qsizetype seen = std::min<qsizetype>(4, available - at);
        if (std::memcmp(data + at, &repeated, size_t(seen)) == 0) {
            if (seen < 4)
                return false; // cannot tell yet
            at += 4;
        }
    } else if (extended) {
        if (available < at + 4)
            return false;
        field = qFromBigEndian<quint32>(data + at);
        at += 4;
    }

    // The last chunk of a message is shorter: 300 bytes at a chunk size of 128 come as 128, 128
    // and 44.
    const quint32 size = std::min<quint32>(chunkSize_, length - quint32(last.partial.size()));
    if (available - at < qsizetype(size))
        return false;

    // Everything is here: the chunk can be taken.
    ChunkStream& stream = streams_[id];
    stream.length = length;
    stream.type = type;
    stream.streamId = streamId;
    stream.extended = extended;
    if (!continuing) {
        stream.extendedField = field;
        switch (format) {
        case 0:
            stream.timestamp = field;
            // A full time also counts as the step for a format 3 message after it: one at 1000
            // followed by such a header lands on 2000. ChunkWriter::write() stores the same step.
            stream.delta = field;
            break;
        case 1:
        case 2:
            stream.delta = field;
            stream.timestamp += field;
            break;
        default:
            // A new message with the last one's header takes the same step in time.
            stream.timestamp += stream.delta;
            break;
        }
    }
    stream.partial.append(data + at, size);
    offset_ += at + size;

    if (quint32(stream.partial.size()) != stream.length)
        return true;
    // The exchange leaves `partial` empty, which is how the next chunk is known to begin a new
    // message.
    Message message{stream.type, stream.streamId, stream.timestamp, std::exchange(stream.partial, {}), id};
    // The new size holds from the very next chunk, which may already be in the buffer.
    if (message.kind() == MessageType::SetChunkSize) {
        // A payload too short to hold a size counts as 0 and is refused like one. A size of 0
        // would let no payload through.
        const quint32 size = message.payload.size() >= 4 ? qFromBigEndian<quint32>(message.payload.constData()) : 0;
        if (size == 0 || size > MaxChunkSize)
            return fail(QStringLiteral("the peer asked for chunks of %1 bytes").arg(size));
        chunkSize_ = size;
    }
    ready_.push_back(std::move(message));
    return true;
}

// The ids 0 and 1 cannot be sent, as the basic header uses them as marks, so a message holding one
// of them gets its stream chosen here.
quint32 ChunkWriter::chunkStreamFor(const Message& message)
{
    if (message.chunkStream >= 2)
        return message.chunkStream;
    if (message.type >= quint8(MessageType::SetChunkSize) && message.type <= quint8(MessageType::SetPeerBandwidth))
        return 2;
    if (message.streamId == 0)
        return 3;
    // Each message stream gets three ids: stream 1 has 4 to 6, stream 2 has 7 to 9. The cap at
    // 20000 keeps the highest at 60003, within the 65599 that the basic header can hold; streams
    // above it share ids.
    const quint32 base = 4 + 3 * (std::min<quint32>(message.streamId, 20000) - 1);
    switch (message.kind()) {
    case MessageType::Video:
        return base;
    case MessageType::Audio:
        return base + 1;
    default:
        return base + 2;
    }
}

void ChunkWriter::write(QByteArray& out, const Message& message)
{
    const quint32 id = chunkStreamFor(message);
    Previous& previous = previous_[id];
    const auto length = quint32(message.payload.size());

    int format = 0;
    quint32 field = message.timestamp;
    const quint32 delta = message.timestamp - previous.timestamp;
    // A step cannot be negative, so a time earlier than the last one needs the full header, as
    // does another message stream on the same chunk stream.
    if (previous.valid && message.streamId == previous.streamId && message.timestamp >= previous.timestamp) {
        field = delta;
        if (length != previous.length || message.type != previous.type)
            format = 1;
        else if (delta != previous.delta)
            format = 2;
        else
            format = 3;
    }

    putBasicHeader(out, format, id);
    // A time equal to the mark must be extended too, or the reader would take it for the mark.
    const bool extended = field >= ExtendedMark;
    if (format <= 2)
        put24(out, extended ? ExtendedMark : field);
    if (format <= 1) {
        put24(out, length);
        out.append(char(message.type));
    }
    if (format == 0) {
        const auto little = qToLittleEndian(message.streamId);
        out.append(reinterpret_cast<const char*>(&little), 4);
    }
    if (extended)
        put32(out, field);

    // `field` is kept rather than `delta`: after a full header it is the whole timestamp, which
    // the reader also takes as its step.
    previous = {message.timestamp, field, length, message.type, message.streamId, true};

    // The test for the end comes after the append, so an empty payload still sends its one header.
    for (quint32 sent = 0;;) {
        const quint32 size = std::min(chunkSize_, length - sent);
        out.append(message.payload.constData() + sent, size);
        sent += size;
        if (sent >= length)
            break;
        putBasicHeader(out, 3, id);
        // Later chunks repeat the extended time of the first, the form that ChunkReader recognises
        // by comparing the bytes.
        if (extended)
            put32(out, field);
    }
}

} // namespace rtmp
