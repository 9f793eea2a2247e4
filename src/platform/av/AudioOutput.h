#pragma once

#include "platform/av/Pcm.h"
#include "platform/base/Clock.h"

#include <QAudioDevice>

#include <deque>
#include <memory>
#include <optional>

class QAudioSink;
class QIODevice;

namespace av {

/// Plays PCM on a sound device and tells which media time is being heard.
class AudioOutput {
public:
    /// How long the device may hold data without playing any before it counts as stalled.
    static constexpr base::Milliseconds StallLimit = 500ms;

    /// The default output device, or nothing on a machine without one. The first call loads the sound back end.
    static std::optional<QAudioDevice> defaultDevice();
    /// The format in which the device is fed: its own rate and channels, in float or 16-bit samples.
    static PcmFormat formatFor(const QAudioDevice& device);

    AudioOutput(const QAudioDevice& device, PcmFormat format);
    ~AudioOutput();

    /// Writes what fits of `pcm` from `offset` on; returns the bytes taken.
    qsizetype write(const Pcm& pcm, qsizetype offset);
    /// The media time of the sample being heard, while the device holds sound to play.
    std::optional<qint64> heardMs() const;
    /// The device has held sound without playing it for longer than `StallLimit`.
    bool stalled();
    /// Nothing written is left to play.
    bool drained() const;

    void suspend();
    void resume();
    /// Drops what the device holds.
    void clear();
    void setVolume(double volume);

private:
    /// Where a written run of sound starts, in bytes written and in media time.
    struct Run {
        qint64 firstByte;
        qint64 startMs;
    };

    qint64 playedBytes() const;
    void start();

    PcmFormat format_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* input_ = nullptr;
    std::deque<Run> runs_;
    qint64 written_ = 0;
    qint64 lastPlayed_ = 0;
    base::Milliseconds lastProgress_{};
    bool suspended_ = false;
};

} // namespace av
