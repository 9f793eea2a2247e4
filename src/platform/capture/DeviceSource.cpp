#include "platform/capture/DeviceSource.h"

#include "platform/base/Log.h"

#include <QMediaDevices>

namespace capture {

DeviceCamera::DeviceCamera(const QCameraDevice& device, QObject* parent)
    : Camera(device.description(), parent), device_(device), camera_(device)
{
    session_.setCamera(&camera_);
    session_.setVideoSink(&sink_);
    connect(&sink_, &QVideoSink::videoFrameChanged, this, &DeviceCamera::frameArrived);
    connect(&camera_, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
        qCDebug(debugLog) << "Camera" << name() << "failed:" << text;
        failed_ = true;
        emit lost();
    });
    // A device unplugged while in use is a camera lost.
    connect(new QMediaDevices(this), &QMediaDevices::videoInputsChanged, this, [this] {
        if (!QMediaDevices::videoInputs().contains(device_) && !failed_) {
            failed_ = true;
            camera_.stop();
            emit lost();
        }
    });
    applyMode();
    camera_.start();
}

QSize DeviceCamera::size() const
{
    if (failed_ || !camera_.isActive())
        return {-1, -1};
    return requestedSize();
}

void DeviceCamera::applyMode()
{
    // The nearest size wins; among formats of that size, the nearest rate not above the one asked for.
    const QSize wanted = requestedSize();
    QCameraFormat best;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QCameraFormat& format : device_.videoFormats()) {
        const QSize size = format.resolution();
        const qint64 distance = qint64(std::abs(size.width() - wanted.width())) * 1000 +
                                std::abs(size.height() - wanted.height()) * 1000 +
                                qint64(std::abs(std::min<double>(format.maxFrameRate(), fps()) - fps()) * 10);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = format;
        }
    }
    if (!best.isNull())
        camera_.setCameraFormat(best);
}

void DeviceCamera::frameArrived(const QVideoFrame& frame)
{
    // The device may run faster than the rate asked for; the surplus is left out.
    const base::Milliseconds now = base::Clock::current().elapsed();
    if (now - lastFrame_ < base::Milliseconds(int(1000 / fps()) - 5))
        return;
    lastFrame_ = now;
    QImage image = frame.toImage();
    if (image.isNull())
        return;
    if (image.size() != requestedSize())
        image = image.scaled(requestedSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    deliver(image.convertToFormat(QImage::Format_RGB32));
}

DeviceMicrophone::DeviceMicrophone(const QAudioDevice& device, QObject* parent)
    : Microphone(device.description(), parent), device_(device)
{
    start();
}

void DeviceMicrophone::applyRate()
{
    start();
}

void DeviceMicrophone::start()
{
    QAudioFormat format;
    format.setSampleRate(rate());
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    source_ = std::make_unique<QAudioSource>(device_, format);
    connect(source_.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && source_ && source_->error() != QAudio::NoError) {
            qCDebug(debugLog) << "Microphone" << name() << "failed:" << source_->error();
            emit lost();
        }
    });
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
    const base::Milliseconds duration(samples.size() / 2 * 1000 / rate());
    deliver(std::move(samples), base::Clock::current().elapsed() - duration);
}

} // namespace capture
