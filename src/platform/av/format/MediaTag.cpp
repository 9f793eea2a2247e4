/*
 * Decodes the first bytes of an FLV tag body into codec, format, packet kind and the offset of the
 * codec's data. Both parsers split the first byte into bit fields, then let the codec decide how
 * many more bytes must follow. They keep no state, and a payload they cannot accept gives an empty
 * optional.
 */
#include "platform/av/format/MediaTag.h"

namespace av {

namespace {

quint8 byteAt(const QByteArray& bytes, qsizetype index)
{
    return static_cast<quint8>(bytes[index]);
}

/// A signed 24-bit big-endian number.
int signed24At(const QByteArray& bytes, qsizetype index)
{
    // FF FF D8 is 0xFFFFD8 with the sign bit set, so it becomes -40.
    const int value = byteAt(bytes, index) << 16 | byteAt(bytes, index + 1) << 8 | byteAt(bytes, index + 2);
    return value & 0x800000 ? value - 0x1000000 : value;
}

bool knownVideoCodec(int id)
{
    return id >= int(VideoCodec::SorensonH263) && id <= int(VideoCodec::Avc);
}

bool knownFrame(int type)
{
    return type >= int(VideoTag::Frame::Key) && type <= int(VideoTag::Frame::Command);
}

} // namespace

std::optional<VideoTag> parseVideoTag(const QByteArray& payload)
{
    if (payload.isEmpty())
        return {};
    // 0x17 holds codec 7, Avc, in the low half and frame 1, Key, in the high half.
    const int codec = byteAt(payload, 0) & 0x0f;
    const int frame = byteAt(payload, 0) >> 4;
    // Checked before the casts, so that the tag holds named enumerators.
    if (!knownVideoCodec(codec) || !knownFrame(frame))
        return {};
    VideoTag tag{.codec = VideoCodec(codec), .frame = VideoTag::Frame(frame), .dataOffset = 1};
    // Leaves before the codec's length check, so a single byte is enough here even for Avc.
    if (tag.frame == VideoTag::Frame::Command)
        return tag; // a marker for seeking, with no picture
    switch (tag.codec) {
    case VideoCodec::Avc:
        // Head, packet kind and three bytes of composition time make five. Kinds 0 to 2 match the
        // enumerators of Packet.
        if (payload.size() < 5 || byteAt(payload, 1) > 2)
            return {};
        tag.packet = VideoTag::Packet(byteAt(payload, 1));
        tag.compositionTimeMs = signed24At(payload, 2);
        tag.dataOffset = 5;
        break;
    case VideoCodec::Vp6:
    case VideoCodec::Vp6Alpha:
        if (payload.size() < 2)
            return {};
        tag.vp6Adjustment = byteAt(payload, 1);
        tag.dataOffset = 2;
        break;
    default:
        break;
    }
    return tag;
}

std::optional<AudioTag> parseAudioTag(const QByteArray& payload)
{
    if (payload.isEmpty())
        return {};
    const quint8 head = byteAt(payload, 0);
    static constexpr int rates[] = {5512, 11025, 22050, 44100};
    // 0xAF gives codec 10, rate index 3 for 44100 and two channels.
    AudioTag tag{
        .codec = AudioCodec(head >> 4),
        .sampleRate = rates[(head >> 2) & 3],
        .channels = (head & 1) + 1,
        .dataOffset = 1,
    };
    switch (tag.codec) {
    case AudioCodec::Aac:
        if (payload.size() < 2 || byteAt(payload, 1) > 1)
            return {};
        tag.packet = AudioTag::Packet(byteAt(payload, 1));
        tag.dataOffset = 2;
        break;
    // The rate table has neither 16000 nor 8000, so from here on the codec overrides the header.
    case AudioCodec::Nellymoser16k:
        tag.sampleRate = 16000;
        tag.channels = 1;
        break;
    case AudioCodec::Nellymoser8k:
        tag.sampleRate = 8000;
        tag.channels = 1;
        break;
    case AudioCodec::G711ALaw:
    case AudioCodec::G711MuLaw:
    case AudioCodec::Mp3At8k:
        tag.sampleRate = 8000;
        break;
    case AudioCodec::Speex:
        tag.sampleRate = 16000;
        tag.channels = 1;
        break;
    default:
        break;
    }
    return tag;
}

} // namespace av
