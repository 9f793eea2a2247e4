#pragma once

#include "platform/av/Devices.h"

#include <QByteArray>
#include <QList>

namespace support {

/// Stands in for the machine's devices while it lives: one sound output, or none, whose sinks play into a recording
/// that the test reads, and no input or camera. A sink takes sound only when the test lets time pass for it; it may
/// outlive the devices.
class SoundDevices : public av::Devices {
public:
    /// The output's format: 48 kHz stereo, 16-bit.
    static constexpr av::PcmFormat Format{48000, 2, av::PcmFormat::Sample::Int16};

    explicit SoundDevices(bool withOutput = true);
    ~SoundDevices() override;

    /// How often the back end was asked for a device.
    int lookups() const { return lookups_; }
    /// Sinks opened so far, and those still open.
    int opened() const { return opened_; }
    int open() const { return int(sinks_.size()); }
    /// The volume of the sink opened last; -1 before the first.
    double lastVolume() const { return lastVolume_; }

    /// Lets the open sinks play for `ms`: the left channel of what they took, as samples from -1 to 1.
    QList<double> play(int ms);
    /// Sinks opened from now on read this far ahead of what they play, as a device's buffer does.
    void readAhead(int ms) { aheadMs_ = ms; }

    std::optional<av::DeviceInfo> defaultSoundOutput() override;
    av::PcmFormat preferredFormat(const av::DeviceInfo& device) override;
    bool supports(const av::DeviceInfo& device, const av::PcmFormat& format) override;
    std::unique_ptr<av::SoundSink> openSink(const av::DeviceInfo& device, const av::PcmFormat& format) override;
    // No microphone and no camera.
    std::optional<av::DeviceInfo> defaultSoundInput() override { return {}; }
    bool records(const av::DeviceInfo&, int) override { return false; }
    std::unique_ptr<av::SoundSource> openSource(const av::DeviceInfo&, int) override { return nullptr; }
    QList<av::DeviceInfo> cameras() override { return {}; }
    std::unique_ptr<av::CameraDevice> openCamera(const av::DeviceInfo&) override { return nullptr; }

private:
    class Sink;

    bool withOutput_;
    int lookups_ = 0;
    int opened_ = 0;
    double lastVolume_ = -1;
    int aheadMs_ = 0;
    QList<Sink*> sinks_;
};

} // namespace support
