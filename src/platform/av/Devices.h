#pragma once

#include "platform/av/Pcm.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace av {

/// A sound device or a camera of the machine, as the back end names it.
struct DeviceInfo {
    QByteArray id;
    QString description;

    bool operator==(const DeviceInfo&) const = default;
};

/// A device's sound output. It reads what it plays from the source it was started with, when it has room.
class SoundSink {
public:
    virtual ~SoundSink() = default;

    virtual void setBufferSize(qsizetype bytes) = 0;
    /// False when the device would not open.
    virtual bool start(QIODevice* source) = 0;
    virtual void stop() = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    /// The time of the sound played since the start.
    virtual qint64 processedUSecs() const = 0;
    virtual void setVolume(double volume) = 0;
};

/// A device's sound input, in mono 16-bit samples.
class SoundSource {
public:
    virtual ~SoundSource() = default;

    /// Where the samples can be read as they come, or null when the device would not open.
    virtual QIODevice* start() = 0;
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;
    /// Called once when the device fails while it records, with the back end's reason.
    std::function<void(const QString& reason)> failed;
};

/// A camera. It hands over each picture it takes, on the thread that opened it.
class CameraDevice {
public:
    struct Mode {
        QSize size;
        double maxFps = 0;
    };

    virtual ~CameraDevice() = default;

    virtual QList<Mode> modes() const = 0;
    virtual void setMode(int index) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;

    /// Asked before each picture is made, which costs: false leaves it out.
    std::function<bool()> wanted;
    std::function<void(const QImage& picture)> picture;
    /// Called once when the camera fails or goes away, with the back end's reason.
    std::function<void(const QString& reason)> lost;
};

/// The sound devices and cameras of the machine. The back end behind them is loaded at the first use, never at
/// start-up.
class Devices {
public:
    virtual ~Devices() = default;

    /// The default output device, or nothing on a machine without one.
    virtual std::optional<DeviceInfo> defaultSoundOutput() = 0;
    /// The device's own rate and channel count; `sample` is Float when it takes float samples.
    virtual PcmFormat preferredFormat(const DeviceInfo& output) = 0;
    virtual bool supports(const DeviceInfo& output, const PcmFormat& format) = 0;
    virtual std::unique_ptr<SoundSink> openSink(const DeviceInfo& output, const PcmFormat& format) = 0;

    /// The default input device, or nothing on a machine without one.
    virtual std::optional<DeviceInfo> defaultSoundInput() = 0;
    /// Whether the input records mono 16-bit sound at `rate`.
    virtual bool records(const DeviceInfo& input, int rate) = 0;
    virtual std::unique_ptr<SoundSource> openSource(const DeviceInfo& input, int rate) = 0;

    virtual QList<DeviceInfo> cameras() = 0;
    virtual std::unique_ptr<CameraDevice> openCamera(const DeviceInfo& camera) = 0;

    /// The machine's devices; the first call loads the back end.
    static Devices& machine();
    /// Puts `devices` in the machine's place until it is replaced again; null gives the machine's back.
    static void replace(Devices* devices);
};

} // namespace av
