/*
 * Walks the tags of an aggregate payload and makes a message of each, on the aggregate's own
 * stream and chunk stream. One malformed tag discards the whole result, while an empty payload
 * gives an empty list.
 */
#include "platform/rtmp/Aggregate.h"

namespace rtmp {

std::optional<std::vector<Message>> splitAggregate(const Message& aggregate)
{
    constexpr qsizetype TagHeader = 11, BackPointer = 4;
    const QByteArray& bytes = aggregate.payload;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    std::vector<Message> messages;
    std::optional<quint32> first;
    for (qsizetype at = 0; at < bytes.size();) {
        if (bytes.size() - at < TagHeader)
            return std::nullopt;
        const uchar* tag = data + at;
        const quint8 type = tag[0] & 0x1F;
        const qsizetype size = qsizetype(tag[1]) << 16 | qsizetype(tag[2]) << 8 | tag[3];
        // The fourth time byte holds the top eight bits, so it is shifted above the other three.
        const quint32 time = quint32(tag[7]) << 24 | quint32(tag[4]) << 16 | quint32(tag[5]) << 8 | tag[6];
        if (bytes.size() - at - TagHeader < size)
            return std::nullopt;
        if (type != quint8(MessageType::Audio) && type != quint8(MessageType::Video) &&
            type != quint8(MessageType::Data))
            return std::nullopt;
        if (!first)
            first = time;
        // With an aggregate time of 5000 and tags at 100 and 140, the messages fall on 5000 and
        // 5040. The unsigned difference also holds when the tag times wrap past 32 bits.
        messages.push_back({type, aggregate.streamId, aggregate.timestamp + (time - *first),
                            bytes.sliced(at + TagHeader, size), aggregate.chunkStream});
        at += TagHeader + size;
        // The back pointer may be missing after the last tag.
        at = std::min(at + BackPointer, bytes.size());
    }
    return messages;
}

} // namespace rtmp
