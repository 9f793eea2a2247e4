/*
 * Plays a mono 16-bit clip by producing its samples on demand. `play` picks the device's format,
 * works out the length with all repeats and creates an output, which draws its data through
 * `pull`. There the samples are repeated, converted and copied to each channel, with silence after
 * the end. The timer then calls `stop`, which destroys the output.
 */
#include "platform/av/SoundClip.h"

#include <cstring>

namespace av {

namespace {

constexpr int RateWithoutDevice = 44100;

} // namespace

int SoundClip::deviceRate()
{
    const auto device = AudioOutput::defaultDevice();
    return device ? AudioOutput::formatFor(*device).sampleRate : RateWithoutDevice;
}

SoundClip::SoundClip(QObject* parent) : QObject(parent)
{
    connect(&done_, &base::Timer::ticked, this, &SoundClip::stop);
}

SoundClip::~SoundClip() = default;

void SoundClip::play(QByteArray samples, int loops, double volume)
{
    // The old output's callback reads the samples, format and position, so it must go before they
    // are replaced.
    stop();
    const auto device = AudioOutput::defaultDevice();
    if (!device || samples.size() < 2)
        return;
    format_ = AudioOutput::formatFor(*device);
    samples_ = std::move(samples);
    frame_ = 0;
    // Two bytes make a sample: 88,200 bytes with 3 loops give 132,300 frames. A loop count of 0 or
    // less plays once.
    soundFrames_ = samples_.size() / 2 * std::max(1, loops);
    output_ = std::make_unique<AudioOutput>(*device, format_,
                                            [this](char* data, qsizetype room) { return pull(data, room); });
    output_->setVolume(volume);
    // The device is let go once it has surely played the sound, even one slow to start.
    done_.start(base::Milliseconds(soundFrames_ * 1000 / format_.sampleRate) + AudioOutput::BufferTime +
                AudioOutput::StartLimit);
}

AudioOutput::Piece SoundClip::pull(char* data, qsizetype room)
{
    const qsizetype sampleCount = samples_.size() / 2;
    // Silence follows until the device is let go: some devices wait for a full buffer before they play.
    const qsizetype frames = room / format_.bytesPerFrame();
    const auto* mono = reinterpret_cast<const qint16*>(samples_.constData());
    // Taken before the loop moves `frame_`, so it is the time of the first frame in this piece.
    const qint64 startMs = frame_ * 1000 / format_.sampleRate;
    for (qsizetype i = 0; i < frames; ++i, ++frame_) {
        // The remainder wraps each repeat to the start: with 4 samples, frame 5 reads sample 1.
        const qint16 sample = frame_ < soundFrames_ ? mono[frame_ % sampleCount] : 0;
        for (int channel = 0; channel < format_.channels; ++channel) {
            if (format_.sample == PcmFormat::Sample::Float) {
                const float value = sample / 32768.0f;
                std::memcpy(data, &value, sizeof value);
                data += sizeof value;
            } else {
                std::memcpy(data, &sample, sizeof sample);
                data += sizeof sample;
            }
        }
    }
    return {frames * format_.bytesPerFrame(), startMs};
}

void SoundClip::stop()
{
    done_.stop();
    output_.reset();
}

} // namespace av
