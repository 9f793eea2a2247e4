/*
 * Declares the capture sources backed by real devices, each owning its device object and passing
 * on what that delivers.
 */
#pragma once

#include "platform/av/Devices.h"
#include "platform/capture/Sources.h"

namespace capture {

/// A camera of the machine.
class DeviceCamera : public Camera {
    Q_OBJECT
public:
    DeviceCamera(const av::DeviceInfo& device, std::unique_ptr<av::CameraDevice> camera, QObject* parent = nullptr);

    QSize size() const override;

protected:
    void applyMode() override;

private:
    bool due();
    void pictureTaken(QImage image);

    // Its callbacks hold this object, so it must not outlive it.
    std::unique_ptr<av::CameraDevice> camera_;
    // Starts in the past, so that a picture at elapsed time 0 can already be due.
    base::Milliseconds lastFrame_{-1000};
    bool failed_ = false;
};

/// A microphone of the machine.
class DeviceMicrophone : public Microphone {
    Q_OBJECT
public:
    explicit DeviceMicrophone(const av::DeviceInfo& device, QObject* parent = nullptr);

protected:
    void applyRate() override;

private:
    void start();
    void readable();

    // Kept to open the same device again when the rate changes.
    av::DeviceInfo device_;
    std::unique_ptr<av::SoundSource> source_;
    QIODevice* input_ = nullptr;
};

} // namespace capture
