#include "broadcast/media/RingSound.h"

#include "platform/base/Log.h"
#include "platform/capture/FileSource.h"

#include <QFile>
#include <QTemporaryFile>

namespace broadcast {

RingSound::RingSound(QObject* parent) : QObject(parent)
{
    connect(&ending_, &base::Timer::ticked, this, &RingSound::stop);
}

RingSound::~RingSound() = default;

QByteArray RingSound::decode(const QString& path, int rate)
{
    // The decoder reads files, not resources: a copy of its own serves.
    QTemporaryFile copy;
    QFile resource(":" + path);
    if (!resource.open(QIODevice::ReadOnly) || !copy.open())
        return {};
    copy.write(resource.readAll());
    copy.flush();
    capture::MediaFileReader reader(copy.fileName(), capture::MediaFileReader::Kind::Audio);
    if (!reader.open())
        return {};
    QByteArray samples;
    while (auto more = reader.nextSound(rate))
        samples += *more;
    return samples;
}

void RingSound::play(const QString& path, int loops)
{
    stop();
    const auto device = av::AudioOutput::defaultDevice();
    format_ = device ? av::AudioOutput::formatFor(*device) : av::PcmFormat{44100, 1, av::PcmFormat::Sample::Int16};
    samples_ = decode(path, format_.sampleRate);
    if (samples_.isEmpty()) {
        qCDebug(debugLog).noquote() << "The sound cannot be read:" << path;
        return;
    }
    source_ = path;
    loops_ = std::max(1, loops);
    frame_ = 0;
    totalFrames_ = samples_.size() / 2 * loops_;
    ending_.start(base::Milliseconds(totalFrames_ * 1000 / format_.sampleRate));
    if (device)
        output_ = std::make_unique<av::AudioOutput>(*device, format_,
                                                    [this](char* data, qsizetype room) { return pull(data, room); });
}

av::AudioOutput::Piece RingSound::pull(char* data, qsizetype room)
{
    const qsizetype sampleCount = samples_.size() / 2;
    const qsizetype frames = std::min<qint64>(room / format_.bytesPerFrame(), totalFrames_ - frame_);
    const auto* mono = reinterpret_cast<const qint16*>(samples_.constData());
    const qint64 startMs = frame_ * 1000 / format_.sampleRate;
    for (qsizetype i = 0; i < frames; ++i, ++frame_) {
        const qint16 sample = mono[frame_ % sampleCount];
        for (int channel = 0; channel < format_.channels; ++channel) {
            if (format_.sample == av::PcmFormat::Sample::Float) {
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

void RingSound::stop()
{
    ending_.stop();
    output_.reset();
    source_.clear();
    loops_ = 0;
}

} // namespace broadcast
