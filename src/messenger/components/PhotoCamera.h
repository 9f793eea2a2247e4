#pragma once

#include "platform/capture/Sources.h"
#include "platform/ui/Popup.h"

#include <memory>

namespace ui {
class HardwareKeys;
}

namespace messenger {

/// The still-photo camera of a conversation: a full-screen viewfinder on the first camera with a shutter and a
/// cancel button. The shutter takes the picture on show as a JPEG photo. The camera runs only while it is open.
/// Back cancels, Home leaves the application.
class PhotoCamera : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(capture::Camera* camera READ camera NOTIFY cameraChanged)
public:
    /// The size asked of the camera for a photo.
    static constexpr QSize PhotoSize{1280, 960}; // the 4:3 of phone cameras
    static constexpr int PhotoFps = 15;
    static constexpr int JpegQuality = 90;

    ZELVO_CONTROL(ui::Control, viewfinder)
    ZELVO_CONTROL(ui::Button, btnShutter)
    ZELVO_CONTROL(ui::Button, btnCancel)

    explicit PhotoCamera(QObject* owner = nullptr);
    ~PhotoCamera() override;

    /// Whether the device has a camera to take photos with.
    static bool available();

    /// Opens over `owner` with the camera running; a camera that cannot be opened or gives no picture reports
    /// `failed` at once.
    void open(QQuickItem* owner, bool modal = true) override;
    void close(bool commit = false, const QVariant& data = {}) override;

    capture::Camera* camera() const { return camera_.get(); }

    void shoot();
    void cancel();

signals:
    void photoTaken(const QByteArray& jpeg);
    void cancelled();
    /// The camera could not be opened, or went away.
    void failed();
    void cameraChanged();

private:
    void fail();

    std::unique_ptr<capture::Camera> camera_;
    ui::HardwareKeys* keys_ = nullptr;
};

} // namespace messenger
