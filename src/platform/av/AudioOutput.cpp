#include "platform/av/AudioOutput.h"

#include "platform/base/Log.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace av {

namespace {

/// Enough to ride out a late tick of the UI thread.
constexpr int BufferMs = 250;

QAudioFormat qtFormat(const PcmFormat& format)
{
    QAudioFormat qt;
    qt.setSampleRate(format.sampleRate);
    qt.setChannelCount(format.channels);
    qt.setSampleFormat(format.sample == PcmFormat::Sample::Float ? QAudioFormat::Float : QAudioFormat::Int16);
    return qt;
}

} // namespace

std::optional<QAudioDevice> AudioOutput::defaultDevice()
{
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return {};
    return device;
}

PcmFormat AudioOutput::formatFor(const QAudioDevice& device)
{
    const QAudioFormat preferred = device.preferredFormat();
    PcmFormat format{
        .sampleRate = preferred.sampleRate() > 0 ? preferred.sampleRate() : 48000,
        .channels = std::clamp(preferred.channelCount(), 1, 2),
    };
    if (!device.isFormatSupported(qtFormat(format)))
        format.sample = PcmFormat::Sample::Int16;
    return format;
}

AudioOutput::AudioOutput(const QAudioDevice& device, PcmFormat format)
    : format_(format), sink_(std::make_unique<QAudioSink>(device, qtFormat(format)))
{
    sink_->setBufferSize(qsizetype(format.sampleRate) * BufferMs / 1000 * format.bytesPerFrame());
    start();
}

AudioOutput::~AudioOutput()
{
    sink_->stop();
}

void AudioOutput::start()
{
    input_ = sink_->start();
    runs_.clear();
    written_ = 0;
    lastPlayed_ = 0;
    lastProgress_ = base::Clock::current().elapsed();
    if (!input_)
        qCDebug(debugLog) << "sound output did not start:" << sink_->error();
}

qsizetype AudioOutput::write(const Pcm& pcm, qsizetype offset)
{
    if (!input_ || sink_->state() == QAudio::StoppedState)
        return 0;
    const int frameBytes = format_.bytesPerFrame();
    const qsizetype room = sink_->bytesFree() / frameBytes * frameBytes;
    const qsizetype wanted = std::min(room, pcm.samples.size() - offset);
    if (wanted <= 0)
        return 0;
    const qint64 taken = input_->write(pcm.samples.constData() + offset, wanted);
    if (taken <= 0)
        return 0;
    const qint64 startMs = pcm.startMs + offset / frameBytes * 1000 / format_.sampleRate;
    runs_.push_back({written_, startMs});
    written_ += taken;
    return taken;
}

qint64 AudioOutput::playedBytes() const
{
    const qint64 bytesPerSecond = qint64(format_.sampleRate) * format_.bytesPerFrame();
    return std::min(written_, sink_->processedUSecs() * bytesPerSecond / 1'000'000);
}

std::optional<qint64> AudioOutput::heardMs() const
{
    const qint64 played = playedBytes();
    if (runs_.empty() || played >= written_)
        return {};
    auto run = std::ranges::find_if(runs_.rbegin(), runs_.rend(), [&](const Run& r) { return r.firstByte <= played; });
    if (run == runs_.rend())
        return runs_.front().startMs;
    return run->startMs + (played - run->firstByte) / format_.bytesPerFrame() * 1000 / format_.sampleRate;
}

bool AudioOutput::stalled()
{
    const qint64 played = playedBytes();
    const base::Milliseconds now = base::Clock::current().elapsed();
    while (runs_.size() > 1 && runs_[1].firstByte <= played)
        runs_.pop_front();
    if (played != lastPlayed_ || played >= written_ || suspended_) {
        lastPlayed_ = played;
        lastProgress_ = now;
        return false;
    }
    return now - lastProgress_ > StallLimit;
}

bool AudioOutput::drained() const
{
    return playedBytes() >= written_;
}

void AudioOutput::suspend()
{
    suspended_ = true;
    sink_->suspend();
}

void AudioOutput::resume()
{
    suspended_ = false;
    lastProgress_ = base::Clock::current().elapsed();
    sink_->resume();
}

void AudioOutput::clear()
{
    sink_->reset();
    start();
    if (suspended_)
        sink_->suspend();
}

void AudioOutput::setVolume(double volume)
{
    sink_->setVolume(volume);
}

} // namespace av
