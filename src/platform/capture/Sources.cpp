/*
 * Holds what cameras and microphones have in common, and chooses which to open. Setters store
 * values within their limits, then let the subclass apply them, signal the change, or both.
 * Captured data comes back through deliver(), which emits it to listeners. The device functions
 * use the files named in the environment when the variable is set, and the machine's devices
 * otherwise.
 */
#include "platform/capture/Sources.h"

#include "platform/base/Log.h"
#include "platform/capture/DeviceSource.h"
#include "platform/capture/FileSource.h"

#include <cmath>

namespace capture {

Camera::Camera(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

// Size and rate are judged separately: an empty size or a rate of 0 keeps the former value. The
// subclass applies the mode before the signal, so listeners find it in place.
void Camera::setMode(QSize size, double fps)
{
    if (size.isValid() && !size.isEmpty())
        requestedSize_ = size;
    if (fps > 0)
        fps_ = std::min(fps, 60.0);
    applyMode();
    emit settingsChanged();
}

void Camera::setQuality(int bandwidth, int quality)
{
    bandwidth_ = std::max(0, bandwidth);
    quality_ = std::clamp(quality, 0, 100);
    emit settingsChanged();
}

void Camera::setKeyFrameInterval(int frames)
{
    keyFrameInterval_ = std::clamp(frames, 1, 300);
    emit settingsChanged();
}

void Camera::deliver(const QImage& image)
{
    if (image.isNull())
        return;
    // Stored before the signal, so that a receiver calling lastPicture() gets this same picture.
    last_ = image;
    emit picture(image, base::Clock::current().elapsed());
}

QRect proportionedCrop(QSize source, QSize wanted)
{
    if (source.isEmpty() || wanted.isEmpty())
        return QRect(QPoint(), source);
    // Gives the largest area of the wanted proportions that fits in the source: 1280x720 wanted of
    // 640x480 keeps 640x360, starting 60 rows down. Empty sizes have no proportions and were
    // returned whole above.
    const QSize kept = wanted.scaled(source, Qt::KeepAspectRatio);
    return QRect(QPoint((source.width() - kept.width()) / 2, (source.height() - kept.height()) / 2), kept);
}

Microphone::Microphone(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

void Microphone::setRate(int rate)
{
    // An unchanged rate must stop here, since applying one makes a file microphone start its file
    // again.
    if (rate <= 0 || rate == rate_)
        return;
    rate_ = rate;
    applyRate();
}

void Microphone::deliver(QByteArray samples, base::Milliseconds time)
{
    auto* data = reinterpret_cast<qint16*>(samples.data());
    const qsizetype count = samples.size() / 2;
    if (gain_ != 50) {
        // 50 is unity; the scale is linear, as the gain slider of such players is.
        const double scale = gain_ / 50.0;
        for (qsizetype i = 0; i < count; ++i)
            data[i] = qint16(std::clamp(std::lround(data[i] * scale), -32768L, 32767L));
    }
    emit sound(samples, rate_, time);
}

namespace {

QStringList filesOf(const char* variable)
{
    QStringList files;
    for (const QString& file : qEnvironmentVariable(variable).split(u',', Qt::SkipEmptyParts))
        files << file.trimmed();
    return files;
}

} // namespace

QStringList Devices::cameraNames()
{
    // A variable that is set but names no file gives an empty list, not the machine's cameras.
    if (qEnvironmentVariableIsSet("ZELVO_CAMERA"))
        return filesOf("ZELVO_CAMERA");
    QStringList names;
    for (const av::DeviceInfo& device : av::Devices::machine().cameras())
        names << device.description;
    return names;
}

std::unique_ptr<Camera> Devices::openCamera(const QString& positionOrName)
{
    const QStringList names = cameraNames();
    bool number = false;
    const int position = positionOrName.toInt(&number);
    // Text that reads as a number is taken as a position, so a camera named "1" cannot be reached
    // by that name.
    int index = number ? position : int(names.indexOf(positionOrName));
    if (index < 0 || index >= names.size()) {
        qCDebug(debugLog) << "No camera" << positionOrName;
        return nullptr;
    }
    if (qEnvironmentVariableIsSet("ZELVO_CAMERA"))
        return std::make_unique<FileCamera>(names[index]);
    const QList<av::DeviceInfo> cameras = av::Devices::machine().cameras();
    // The devices are listed a second time here, and the list may have become shorter since the
    // names were read.
    if (index >= cameras.size())
        return nullptr;
    auto device = av::Devices::machine().openCamera(cameras[index]);
    if (!device)
        return nullptr;
    return std::make_unique<DeviceCamera>(cameras[index], std::move(device));
}

std::unique_ptr<Microphone> Devices::openMicrophone()
{
    if (qEnvironmentVariableIsSet("ZELVO_MICROPHONE")) {
        const QStringList files = filesOf("ZELVO_MICROPHONE");
        if (files.isEmpty())
            return nullptr;
        // Only the first file is used, however many are listed.
        return std::make_unique<FileMicrophone>(files.first());
    }
    const auto device = av::Devices::machine().defaultSoundInput();
    if (!device)
        return nullptr;
    return std::make_unique<DeviceMicrophone>(*device);
}

} // namespace capture
