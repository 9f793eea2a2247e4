#pragma once

#include <QByteArray>

#include <optional>

namespace av {

enum class Kind { Audio, Video };

enum class VideoCodec { SorensonH263 = 2, Screen = 3, Vp6 = 4, Vp6Alpha = 5, Screen2 = 6, Avc = 7 };

enum class AudioCodec {
    Pcm = 0,
    Adpcm = 1,
    Mp3 = 2,
    PcmLittleEndian = 3,
    Nellymoser16k = 4,
    Nellymoser8k = 5,
    Nellymoser = 6,
    G711ALaw = 7,
    G711MuLaw = 8,
    Aac = 10,
    Speex = 11,
    Mp3At8k = 14,
    DeviceSpecific = 15,
};

/// The head of a video tag body. The codec's own data starts at `dataOffset` of the payload.
struct VideoTag {
    enum class Frame { Key = 1, Inter = 2, Disposable = 3, GeneratedKey = 4, Command = 5 };
    enum class Packet { Config, Data, EndOfSequence };

    VideoCodec codec;
    Frame frame;
    Packet packet = Packet::Data;
    /// Presentation minus decoding time, for codecs with reordered frames.
    int compositionTimeMs = 0;
    /// VP6 only: how many pixels to crop from the right (high nibble) and bottom (low nibble).
    quint8 vp6Adjustment = 0;
    qsizetype dataOffset = 0;

    bool key() const { return frame == Frame::Key || frame == Frame::GeneratedKey; }
};

/// The head of an audio tag body. The codec's own data starts at `dataOffset` of the payload.
struct AudioTag {
    enum class Packet { Config, Data };

    AudioCodec codec;
    /// As the header announces it; some codecs fix their own rate and channels.
    int sampleRate;
    int channels;
    Packet packet = Packet::Data;
    qsizetype dataOffset = 0;
};

/// Reads the head of an FLV video tag body; nothing when it is too short for its codec.
std::optional<VideoTag> parseVideoTag(const QByteArray& payload);

/// Reads the head of an FLV audio tag body; nothing when it is too short.
std::optional<AudioTag> parseAudioTag(const QByteArray& payload);

} // namespace av
