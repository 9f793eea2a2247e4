#pragma once

#include "platform/av/VideoSurface.h"
#include "platform/capture/Sources.h"

namespace capture {

/// Shows what a camera captures, as the video surface shows a playback.
class CameraSurface : public av::VideoSurface {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(capture::Camera* camera READ camera WRITE setCamera NOTIFY cameraChanged)
public:
    explicit CameraSurface(QQuickItem* parent = nullptr);

    Camera* camera() const { return camera_; }
    /// Null shows nothing.
    void setCamera(Camera* camera);

signals:
    void cameraChanged();

private:
    QPointer<Camera> camera_;
    QMetaObject::Connection pictures_, gone_;
};

} // namespace capture
