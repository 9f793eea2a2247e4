#pragma once

#include "platform/base/Instance.h"
#include "platform/capture/Sources.h"

#include <QObject>
#include <QVariantList>

namespace broadcast {

/// One capture preset: the label of the slider's tip and a size.
struct CapturePreset {
    QString label;
    int width;
    int height;
};

/// The four presets of the capture sliders, by index.
const QList<CapturePreset>& resList();

/// The cameras of the device and the current one, with the setters of its capture mode and encoding. The current
/// camera and its settings carry over from one opening of the camera screen to the next; while no screen needs it,
/// the device is let go.
class CameraSetting : public QObject {
    Q_OBJECT
public:
    static CameraSetting& getInstance();

    /// The current camera; null on a device without one, and while it is let go.
    capture::Camera* camera() const { return camera_.get(); }
    /// One entry per camera found: {`label`, `data`}, both its name.
    const QVariantList& cameraList() const { return cameraList_; }

    void setRes(const CapturePreset& preset);
    void setFPS(double fps);
    void setQuality(int quality);
    void setBandwidth(int bandwidth);
    void setKeyFrame(int frames);
    /// Opens the camera of that entry, or the first when there is only one; gives the index used.
    int setCameraIdx(int index);

    /// Opens the current camera again with its settings, when it was let go.
    void acquire();
    /// Lets the device go; the settings stay for the next `acquire`.
    void release();

signals:
    void cameraChanged();

private:
    friend CameraSetting& base::instance<CameraSetting>();
    CameraSetting();

    /// False, with the current camera left as it was, when it does not open.
    bool open(const QString& positionOrName);

    std::unique_ptr<capture::Camera> camera_;
    QVariantList cameraList_;
    QString currentName_;
    QSize size_{160, 120};
    double fps_ = 15;
    int quality_ = 0;
    int bandwidth_ = 16384;
    int keyFrames_ = 15;
};

/// The microphone of one camera view: 8 kHz, gain 50, every sound sent, no loop-back, echo suppression on.
class MicSetting {
public:
    MicSetting();

    /// Null on a device without a microphone.
    capture::Microphone* mic() const { return mic_.get(); }
    void release() { mic_.reset(); }

private:
    std::unique_ptr<capture::Microphone> mic_;
};

} // namespace broadcast
