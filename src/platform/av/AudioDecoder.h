/*
 * Declares a decoder that keeps its codec and resampler from one packet to the next, so the
 * packets of a stream must come in order.
 */
#pragma once

#include "platform/av/DecodeCounters.h"
#include "platform/av/Ffmpeg.h"
#include "platform/av/Pcm.h"
#include "platform/av/format/MediaTag.h"

#include <optional>
#include <vector>

namespace av {

// The codec's data begins at tag.dataOffset within payload, not at its first byte.
struct AudioPacket {
    AudioTag tag;
    QByteArray payload;
    qint64 timeMs = 0;
};

/// Turns the audio tags of one stream into PCM of one fixed format, whatever the codec, rate and channels.
class AudioDecoder {
public:
    // Counts failures in a row: a frame that gets through resample sets the count back to zero.
    static constexpr int FailuresBeforeReset = 3;

    AudioDecoder(PcmFormat output, DecodeCounters& counters);
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // Adds to sound without clearing it; one packet may yield no Pcm or several.
    void decode(const AudioPacket& packet, std::vector<Pcm>& sound);
    void drain(std::vector<Pcm>& sound);
    /// Forgets the sound in flight but keeps the configuration.
    void flush();

    bool open() const { return context_ != nullptr; }
    const PcmFormat& output() const { return output_; }

private:
    // Everything the codec is opened with; a difference in any member makes configure reopen it.
    struct Setup {
        AudioCodec codec;
        int sampleRate;
        int channels;
        QByteArray extradata;
        bool operator==(const Setup&) const = default;
    };

    void configure(const Setup& setup);
    void openCodec();
    void receive(qint64 fallbackTimeMs, std::vector<Pcm>& sound);
    bool resample(const AVFrame& frame, qint64 startMs, std::vector<Pcm>& sound);
    void fail(const QString& why);

    PcmFormat output_;
    // Held by reference, so the counters must outlive the decoder.
    DecodeCounters& counters_;
    std::optional<Setup> setup_;
    ffmpeg::CodecContext context_;
    ffmpeg::Resampler resampler_;
    // These three describe the input that resampler_ was built for.
    AVChannelLayout resamplerLayout_{};
    int resamplerRate_ = 0;
    int resamplerFormat_ = -1;
    int failures_ = 0;
};

} // namespace av
