#pragma once

#include "platform/av/Pcm.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QIODevice;

namespace av {

/// A sound device of the machine, as the back end names it.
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

/// The sound devices of the machine. The back end behind them is loaded at the first use, never at start-up.
class Devices {
public:
    virtual ~Devices() = default;

    /// The default output device, or nothing on a machine without one.
    virtual std::optional<DeviceInfo> defaultSoundOutput() = 0;
    /// The device's own rate and channel count; `sample` is Float when it takes float samples.
    virtual PcmFormat preferredFormat(const DeviceInfo& device) = 0;
    virtual bool supports(const DeviceInfo& device, const PcmFormat& format) = 0;
    virtual std::unique_ptr<SoundSink> openSink(const DeviceInfo& device, const PcmFormat& format) = 0;

    /// The machine's devices; the first call loads the back end.
    static Devices& machine();
    /// Puts `devices` in the machine's place until it is replaced again; null gives the machine's back.
    static void replace(Devices* devices);
};

} // namespace av
