#include "messenger/components/PhotoCamera.h"

#include "platform/base/Log.h"
#include "platform/ui/HardwareKeys.h"

#include <QBuffer>

namespace messenger {

PhotoCamera::PhotoCamera(QObject* owner) : Popup(owner)
{
    btnShutter()->label(qtTrId("messenger_takephoto"));
    btnCancel()->label(qtTrId("messenger_cancel"));
    btnShutter()->enabled(false);
    connect(btnShutter(), &ui::Button::clicked, this, &PhotoCamera::shoot);
    connect(btnCancel(), &ui::Button::clicked, this, &PhotoCamera::cancel);
}

PhotoCamera::~PhotoCamera() = default;

bool PhotoCamera::available()
{
    return !capture::Devices::cameraNames().isEmpty();
}

void PhotoCamera::open(QQuickItem* owner, bool modal)
{
    if (isOpen())
        return;
    camera_ = capture::Devices::openCamera("0");
    if (!camera_ || camera_->size() == QSize(-1, -1)) {
        camera_.reset();
        emit failed();
        return;
    }
    camera_->setMode(PhotoSize, PhotoFps);
    btnShutter()->enabled(!camera_->lastPicture().isNull());
    connect(camera_.get(), &capture::Camera::picture, this, [this] { btnShutter()->enabled(true); });
    connect(camera_.get(), &capture::Camera::lost, this, &PhotoCamera::fail);
    emit cameraChanged();
    keys_ = ui::HardwareKeys::forFullScreen(this, [this] { cancel(); });
    Popup::open(owner, modal);
}

void PhotoCamera::close(bool commit, const QVariant& data)
{
    if (keys_)
        std::exchange(keys_, nullptr)->deleteLater();
    // The camera is released as soon as the viewfinder goes.
    if (camera_) {
        camera_->disconnect(this);
        camera_.reset();
        emit cameraChanged();
    }
    btnShutter()->enabled(false);
    if (isOpen())
        Popup::close(commit, data);
}

void PhotoCamera::shoot()
{
    if (!camera_ || camera_->lastPicture().isNull())
        return;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!camera_->lastPicture().save(&buffer, "JPG", JpegQuality)) {
        fail();
        return;
    }
    close(true);
    emit photoTaken(jpeg);
}

void PhotoCamera::cancel()
{
    if (!isOpen())
        return;
    close(false);
    emit cancelled();
}

void PhotoCamera::fail()
{
    qCDebug(debugLog) << "The photo camera failed";
    close(false);
    emit failed();
}

} // namespace messenger
