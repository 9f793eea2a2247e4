#pragma once

#include <QByteArray>

namespace av {

/// Interleaved samples as the sound output takes them.
struct PcmFormat {
    enum class Sample { Int16, Float };

    int sampleRate = 48000;
    int channels = 2;
    Sample sample = Sample::Float;

    int bytesPerFrame() const { return channels * (sample == Sample::Float ? 4 : 2); }
    bool operator==(const PcmFormat&) const = default;
};

/// A run of decoded sound.
struct Pcm {
    qint64 startMs = 0;
    int frames = 0;
    int sampleRate = 0;
    QByteArray samples;

    qint64 endMs() const { return startMs + qint64(frames) * 1000 / sampleRate; }
};

} // namespace av
