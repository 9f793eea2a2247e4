#pragma once

#include "platform/av/Devices.h"

#include <QAudioDevice>
#include <QHash>

namespace av {

/// The devices through Qt Multimedia.
class QtDevices : public Devices {
public:
    std::optional<DeviceInfo> defaultSoundOutput() override;
    PcmFormat preferredFormat(const DeviceInfo& device) override;
    bool supports(const DeviceInfo& device, const PcmFormat& format) override;
    std::unique_ptr<SoundSink> openSink(const DeviceInfo& device, const PcmFormat& format) override;

private:
    QAudioDevice output(const DeviceInfo& device);

    /// The devices handed out, by id.
    QHash<QByteArray, QAudioDevice> outputs_;
};

} // namespace av
