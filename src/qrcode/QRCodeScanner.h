#pragma once

#include "platform/capture/Sources.h"
#include "platform/ui/HardwareKeys.h"
#include "platform/ui/Screen.h"
#include "services/QRCodeEvent.h"

#include <QPointer>

namespace qrcode {

/// A full-screen viewfinder on the first camera that reads a QR code from the picture on show when the capture
/// picture is tapped. It reports `succeed` with the code's text, or `failure` when it closes without one.
class QRCodeScanner : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(capture::Camera* camera READ camera NOTIFY cameraChanged)
    /// The viewfinder: the camera's capture width times the scale, and the scanner's height.
    ZELVO_PROPERTY(double, surfaceWidth, 0)
    ZELVO_PROPERTY(double, surfaceHeight, 0)
public:
    static constexpr int CAMERA_WIDTH = 320;
    static constexpr int CAMERA_HEIGHT = 240;
    static constexpr int CAMERA_FPS = 15;
    static constexpr int CAMERA_BANDWITH = 12500;
    static constexpr int CAMERA_QUALITY = 100;
    static constexpr int CAMERA_KEYFRAME = 15;

    ZELVO_CONTROL(ui::Control, cameraHolder)
    ZELVO_CONTROL(ui::Label, resulttextarea)
    ZELVO_CONTROL(ui::Button, qrcode_capture)
    ZELVO_CONTROL(ui::Control, bg_qrcode)

    QRCodeScanner();
    ~QRCodeScanner() override;

    /// Reads one picture; `width` and `height` do not change the reading.
    void decodeBitmapData(const QImage& picture, int width, int height, bool appendOutput = false);
    /// The capture picture's tap: the picture on show, read.
    void capture();

    capture::Camera* camera() const { return camera_.get(); }
    double scale() const { return height() / CAMERA_HEIGHT; }

signals:
    void succeed(const services::QRCodeEvent& event);
    void failure(const services::QRCodeEvent& event);
    void cameraChanged();

protected:
    void completed() override;

private:
    /// The viewfinder drawn into a picture of its size, as it shows the camera.
    QImage viewfinderPicture() const;
    void fitViewfinder();

    std::unique_ptr<capture::Camera> camera_;
    ui::HardwareKeys* keys_ = nullptr;
};

} // namespace qrcode
