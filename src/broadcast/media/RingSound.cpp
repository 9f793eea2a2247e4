#include "broadcast/media/RingSound.h"

#include "platform/base/Log.h"
#include "platform/capture/FileSource.h"

#include <QFile>
#include <QTemporaryFile>

namespace broadcast {

RingSound::RingSound(QObject* parent) : QObject(parent)
{
    // At its end the device may still hold the last of it, which it plays out before it is let go.
    connect(&ending_, &base::Timer::ticked, this, [this] {
        source_.clear();
        loops_ = 0;
    });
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
    const int rate = av::SoundClip::deviceRate();
    QByteArray samples = decode(path, rate);
    if (samples.isEmpty()) {
        qCDebug(debugLog).noquote() << "The sound cannot be read:" << path;
        return;
    }
    source_ = path;
    loops_ = std::max(1, loops);
    ending_.start(base::Milliseconds(samples.size() / 2 * loops_ * 1000 / rate));
    clip_.play(std::move(samples), loops_);
}

void RingSound::stop()
{
    ending_.stop();
    clip_.stop();
    source_.clear();
    loops_ = 0;
}

} // namespace broadcast
