#pragma once

#include "platform/capture/Sources.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QVideoSink>

namespace capture {

/// A camera of the machine, through Qt Multimedia.
class DeviceCamera : public Camera {
    Q_OBJECT
public:
    explicit DeviceCamera(const QCameraDevice& device, QObject* parent = nullptr);

    QSize size() const override;

protected:
    void applyMode() override;

private:
    void frameArrived(const QVideoFrame& frame);

    QCameraDevice device_;
    QCamera camera_;
    QMediaCaptureSession session_;
    QVideoSink sink_;
    base::Milliseconds lastFrame_{-1000};
    bool failed_ = false;
};

/// A microphone of the machine, through Qt Multimedia.
class DeviceMicrophone : public Microphone {
    Q_OBJECT
public:
    explicit DeviceMicrophone(const QAudioDevice& device, QObject* parent = nullptr);

protected:
    void applyRate() override;

private:
    void start();
    void readable();

    QAudioDevice device_;
    std::unique_ptr<QAudioSource> source_;
    QIODevice* input_ = nullptr;
};

} // namespace capture
