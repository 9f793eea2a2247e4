/*
 * Shows the last picture of its camera at once, then follows new ones until the camera is replaced
 * or destroyed.
 */
#include "platform/capture/CameraSurface.h"

namespace capture {

CameraSurface::CameraSurface(QQuickItem* parent) : av::VideoSurface(parent) {}

void CameraSurface::setCamera(Camera* camera)
{
    if (camera == camera_)
        return;
    // Otherwise the former camera would keep drawing over the new one.
    disconnect(pictures_);
    disconnect(gone_);
    camera_ = camera;
    showPicture(camera ? camera->lastPicture() : QImage());
    if (camera) {
        pictures_ = connect(camera, &Camera::picture, this, [this](const QImage& image) { showPicture(image); });
        gone_ = connect(camera, &QObject::destroyed, this, [this] { showPicture({}); });
    }
    emit cameraChanged();
}

} // namespace capture
