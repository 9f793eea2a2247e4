#pragma once

#include "platform/av/Devices.h"
#include "platform/av/Pcm.h"
#include "platform/base/Clock.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace av {

/// Plays sound on a device, which pulls it when it has room, and tells which media time is being heard.
class AudioOutput {
public:
    /// How long the device may hold sound without playing any before it counts as stalled.
    static constexpr base::Milliseconds StallLimit = 500ms;
    /// What the device holds: enough to ride out a busy moment of the UI thread, which feeds it. Some devices start
    /// playing only once it is full.
    static constexpr base::Milliseconds BufferTime = 500ms;
    /// Some devices take a while to start playing.
    static constexpr base::Milliseconds StartLimit = 2s;

    /// A piece of sound: its size in bytes, and the media time of its first sample.
    struct Piece {
        qsizetype bytes = 0;
        qint64 startMs = 0;
    };
    /// Copies at most `room` bytes of the next sound to `data`, all of one run.
    using Pull = std::function<Piece(char* data, qsizetype room)>;

    /// The default output device, or nothing on a machine without one. The first call loads the sound back end.
    static std::optional<DeviceInfo> defaultDevice();
    /// The format in which the device is fed: its own rate and channels, in float or 16-bit samples.
    static PcmFormat formatFor(const DeviceInfo& device);

    AudioOutput(const DeviceInfo& device, PcmFormat format, Pull pull);
    ~AudioOutput();

    /// The media time of the sample being heard, while the device holds sound to play.
    std::optional<qint64> heardMs() const;
    /// The device has held sound without playing it for longer than it should.
    bool stalled();
    /// Sound is waiting. A device that found none at its last pull asks again only when told so; one that has not
    /// started playing yet may be waiting for its buffer to fill.
    void offer();
    /// Nothing taken is left to play.
    bool drained() const;

    void suspend();
    void resume();
    /// Drops what the device holds.
    void clear();
    void setVolume(double volume);

private:
    class Source;

    /// Where a run of sound starts, in bytes taken and in media time.
    struct Run {
        qint64 firstByte;
        qint64 startMs;
    };

    qint64 read(char* data, qint64 room);
    qint64 playedBytes() const;
    void start();

    PcmFormat format_;
    Pull pull_;
    std::unique_ptr<Source> source_;
    std::unique_ptr<SoundSink> sink_;
    std::deque<Run> runs_;
    qint64 taken_ = 0;
    qint64 lastPlayed_ = 0;
    base::Milliseconds lastProgress_{};
    bool suspended_ = false;
    bool started_ = false;
    bool dry_ = false;
};

} // namespace av
