/*
 * Feeds the machine's cameras and microphones into the capture sources. The camera device calls
 * back to ask whether a picture is due, to hand one over and to report its loss; the microphone is
 * read whenever samples are ready. Pictures are cut to the requested size, and sound is stamped
 * with the time it began.
 */
#include "platform/capture/DeviceSource.h"

#include "platform/base/Log.h"

#include <QIODevice>

namespace capture {

DeviceCamera::DeviceCamera(const av::DeviceInfo& device, std::unique_ptr<av::CameraDevice> camera, QObject* parent)
    : Camera(device.description, parent), camera_(std::move(camera))
{
    // The callbacks are in place before start(), so that no early picture or failure is missed.
    camera_->wanted = [this] { return due(); };
    camera_->picture = [this](const QImage& image) { pictureTaken(image); };
    camera_->lost = [this](const QString& reason) {
        qCDebug(debugLog) << "Camera" << name() << "failed:" << reason;
        failed_ = true;
        emit lost();
    };
    applyMode();
    camera_->start();
}

QSize DeviceCamera::size() const
{
    // A failed or inactive camera reports this in place of the requested size.
    if (failed_ || !camera_->active())
        return {-1, -1};
    return requestedSize();
}

void DeviceCamera::applyMode()
{
    // The nearest size wins; among modes of that size, the nearest rate not above the one asked for.
    const QSize wanted = requestedSize();
    int best = -1;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    const QList<av::CameraDevice::Mode> modes = camera_->modes();
    for (int i = 0; i < modes.size(); ++i) {
        const QSize size = modes[i].size;
        // A pixel weighs 1000 and a frame per second 10. When 320x240 at 15 is wanted, 640x480 at
        // 30 costs 560000 and 320x240 at 10 costs 50. Rates above the wanted one cost nothing, and
        // on a tie the earlier mode stays.
        const qint64 distance = qint64(std::abs(size.width() - wanted.width())) * 1000 +
                                std::abs(size.height() - wanted.height()) * 1000 +
                                qint64(std::abs(std::min<double>(modes[i].maxFps, fps()) - fps()) * 10);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    if (best >= 0)
        camera_->setMode(best);
}

bool DeviceCamera::due()
{
    // The device may run faster than the rate asked for; the surplus is left out.
    const base::Milliseconds now = base::Clock::current().elapsed();
    // At 15 frames per second the limit is 66 - 5 = 61 ms. The slack admits pictures that come
    // slightly early; without it, jitter would cost a device at exactly this rate some of its
    // frames.
    if (now - lastFrame_ < base::Milliseconds(int(1000 / fps()) - 5))
        return false;
    lastFrame_ = now;
    return true;
}

void DeviceCamera::pictureTaken(QImage image)
{
    if (image.isNull())
        return;
    // The scaling ignores the aspect ratio, so the crop has to come first.
    if (image.size() != requestedSize())
        image = image.copy(proportionedCrop(image.size(), requestedSize()))
                    .scaled(requestedSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    deliver(image.convertToFormat(QImage::Format_RGB32));
}

DeviceMicrophone::DeviceMicrophone(const av::DeviceInfo& device, QObject* parent)
    : Microphone(device.description, parent), device_(device)
{
    start();
}

// The rate is fixed when a source is opened, so a new rate takes a new source.
void DeviceMicrophone::applyRate()
{
    start();
}

void DeviceMicrophone::start()
{
    source_ = av::Devices::machine().openSource(device_, rate());
    if (!source_)
        return;
    source_->failed = [this](const QString& reason) {
        qCDebug(debugLog) << "Microphone" << name() << "failed:" << reason;
        emit lost();
    };
    input_ = source_->start();
    if (input_)
        connect(input_, &QIODevice::readyRead, this, &DeviceMicrophone::readable);
}

void DeviceMicrophone::readable()
{
    QByteArray samples = input_->readAll();
    samples.resize(samples.size() & ~qsizetype(1));
    if (samples.isEmpty())
        return;
    // Two bytes make a sample: 3200 bytes at 16000 Hz last 100 ms. The block ends now, so it began
    // that much earlier.
    const base::Milliseconds duration(samples.size() / 2 * 1000 / rate());
    deliver(std::move(samples), base::Clock::current().elapsed() - duration);
}

} // namespace capture
