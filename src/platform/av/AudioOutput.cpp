/*
 * Feeds a sound sink on demand and works out from its progress which media time is heard. The sink
 * reads through Source, which calls read, and read fills the buffer from the pull_ callback. Each
 * piece is noted in runs_ with its byte position and media time; heardMs and stalled compare these
 * with the bytes played. The counts hold for one run of the sink, so start resets them.
 */
#include "platform/av/AudioOutput.h"

#include "platform/base/Log.h"

#include <QIODevice>

namespace av {

/// What the device reads from. It never reports its end, since the sink would then drain and stop asking.
class AudioOutput::Source : public QIODevice {
public:
    explicit Source(AudioOutput& output) : output_(output) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }

protected:
    qint64 readData(char* data, qint64 room) override { return output_.read(data, room); }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    AudioOutput& output_;
};

std::optional<DeviceInfo> AudioOutput::defaultDevice()
{
    return Devices::machine().defaultSoundOutput();
}

PcmFormat AudioOutput::formatFor(const DeviceInfo& device)
{
    Devices& devices = Devices::machine();
    const PcmFormat preferred = devices.preferredFormat(device);
    // Keeps the device's rate, or 48000 if it names none, and limits the channels to mono or
    // stereo: 6 become 2.
    PcmFormat format{
        .sampleRate = preferred.sampleRate > 0 ? preferred.sampleRate : 48000,
        .channels = std::clamp(preferred.channels, 1, 2),
    };
    if (!devices.supports(device, format))
        format.sample = PcmFormat::Sample::Int16;
    return format;
}

AudioOutput::AudioOutput(const DeviceInfo& device, PcmFormat format, Pull pull)
    : format_(format), pull_(std::move(pull)), source_(std::make_unique<Source>(*this)),
      sink_(Devices::machine().openSink(device, format))
{
    // Half a second of sound: at 48000 Hz, 24000 frames times the bytes per frame.
    sink_->setBufferSize(qsizetype(format.sampleRate) * BufferTime.count() / 1000 * format.bytesPerFrame());
    start();
}

AudioOutput::~AudioOutput()
{
    sink_->stop();
}

void AudioOutput::start()
{
    runs_.clear();
    taken_ = 0;
    lastPlayed_ = 0;
    started_ = false;
    dry_ = false;
    lastProgress_ = base::Clock::current().elapsed();
    if (!sink_->start(source_.get()))
        qCDebug(debugLog) << "the sound output did not start";
}

qint64 AudioOutput::read(char* data, qint64 room)
{
    const int frameBytes = format_.bytesPerFrame();
    qint64 filled = 0;
    // Whole frames only: with 4-byte frames, room for 1003 bytes becomes 1000.
    room = room / frameBytes * frameBytes;
    while (filled < room) {
        const Piece piece = pull_(data + filled, qsizetype(room - filled));
        if (piece.bytes <= 0) {
            // Remembered so that offer wakes the device only after a pull that found nothing.
            dry_ = true;
            break;
        }
        runs_.push_back({taken_, piece.startMs});
        taken_ += piece.bytes;
        filled += piece.bytes;
    }
    return filled;
}

qint64 AudioOutput::playedBytes() const
{
    const qint64 bytesPerSecond = qint64(format_.sampleRate) * format_.bytesPerFrame();
    // Capped, so that the position never passes what was handed over.
    return std::min(taken_, sink_->processedUSecs() * bytesPerSecond / 1'000'000);
}

std::optional<qint64> AudioOutput::heardMs() const
{
    const qint64 played = playedBytes();
    if (runs_.empty() || played >= taken_)
        return {};
    // Runs are in byte order, so the first match from the back is the one being played.
    auto run = std::ranges::find_if(runs_.rbegin(), runs_.rend(), [&](const Run& r) { return r.firstByte <= played; });
    if (run == runs_.rend())
        return runs_.front().startMs;
    // At 48000 Hz with 4-byte frames, 19200 bytes into a run that starts at 1000 ms are 4800
    // frames or 100 ms, which gives 1100.
    return run->startMs + (played - run->firstByte) / format_.bytesPerFrame() * 1000 / format_.sampleRate;
}

bool AudioOutput::stalled()
{
    const qint64 played = playedBytes();
    const base::Milliseconds now = base::Clock::current().elapsed();
    // Drops a run only once the next has begun, since heardMs still needs the current one.
    while (runs_.size() > 1 && runs_[1].firstByte <= played)
        runs_.pop_front();
    // Movement, an empty device and a suspended one all restart the wait. Until the first movement
    // the longer StartLimit applies.
    if (played != lastPlayed_ || played >= taken_ || suspended_) {
        started_ = started_ || played != lastPlayed_;
        lastPlayed_ = played;
        lastProgress_ = now;
        return false;
    }
    return now - lastProgress_ > (started_ ? StallLimit : StartLimit);
}

void AudioOutput::offer()
{
    if (std::exchange(dry_, false))
        emit source_->readyRead();
}

bool AudioOutput::drained() const
{
    return playedBytes() >= taken_;
}

void AudioOutput::suspend()
{
    suspended_ = true;
    sink_->suspend();
}

void AudioOutput::resume()
{
    suspended_ = false;
    // Time spent suspended must not count towards a stall.
    lastProgress_ = base::Clock::current().elapsed();
    sink_->resume();
}

void AudioOutput::clear()
{
    sink_->stop();
    start();
    // start leaves suspended_ as it was, so a paused output has to be paused again.
    if (suspended_)
        sink_->suspend();
}

void AudioOutput::setVolume(double volume)
{
    sink_->setVolume(volume);
}

} // namespace av
