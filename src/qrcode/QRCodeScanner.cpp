/*
 * Shows a camera's picture and, on a tap, decodes a QR code from what the viewfinder shows.
 * completed() opens the camera, and from then on a change of height resizes the viewfinder. A tap
 * runs capture(), which redraws the viewfinder into an image and hands it to decodeBitmapData().
 * The outcome goes into the result label, and a decoded text also out through `succeed`.
 */
#include "qrcode/QRCodeScanner.h"

#include "platform/base/Log.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QPainter>

namespace qrcode {

using services::QRCodeEvent;

QRCodeScanner::QRCodeScanner()
{
    qrcode_capture()->label("Capture");
    connect(qrcode_capture(), &ui::Button::clicked, this, &QRCodeScanner::capture);
}

QRCodeScanner::~QRCodeScanner() = default;

void QRCodeScanner::completed()
{
    // Every device: Back gives up and leaves the press to the window, Home leaves, Menu is swallowed.
    keys_ = ui::HardwareKeys::forFullScreen(
        this,
        [this] {
            emit failure({QRCodeEvent::FAILURE, "Failure", {}});
        },
        ui::HardwareKeys::BackDefault::Kept);
    camera_ = capture::Devices::openCamera("0");
    // Without a camera the screen stays open and keeps its key handling, so leaving it is up to
    // the user.
    if (!camera_) {
        resulttextarea()->text("You don't seem to have a camera");
        return;
    }
    // A size of -1 by -1 ends the attempt: the key handling is removed first, then `failure` goes
    // out.
    if (camera_->size() == QSize(-1, -1)) {
        delete std::exchange(keys_, nullptr);
        emit failure({QRCodeEvent::FAILURE, "Failure", {}});
        return;
    }
    camera_->setMode({CAMERA_WIDTH, CAMERA_HEIGHT}, CAMERA_FPS);
    camera_->setQuality(CAMERA_BANDWITH, CAMERA_QUALITY);
    camera_->setKeyFrameInterval(CAMERA_KEYFRAME);
    fitViewfinder();
    connect(this, &QQuickItem::heightChanged, this, &QRCodeScanner::fitViewfinder);
    emit cameraChanged();
}

void QRCodeScanner::fitViewfinder()
{
    if (!camera_)
        return;
    // At a height of 480 the scale is 480 / 240 = 2, so a camera size of 320 by 240 gets a surface
    // of 640 by 480.
    surfaceWidth(camera_->size().width() * scale());
    surfaceHeight(height());
}

QImage QRCodeScanner::viewfinderPicture() const
{
    // At least one pixel each way, since QPainter cannot draw on a null image.
    const QSize size(std::max(1, int(surfaceWidth())), std::max(1, int(surfaceHeight())));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (camera_ && !camera_->lastPicture().isNull()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QImage& shown = camera_->lastPicture();
        // Keeps the proportions and centres the picture on the black ground: 640 by 360 on a
        // surface of 640 by 480 starts 60 pixels down.
        const QSizeF fitted = QSizeF(shown.size()).scaled(QSizeF(size), Qt::KeepAspectRatio);
        painter.drawImage(
            QRectF(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted), shown);
    }
    return picture;
}

void QRCodeScanner::capture()
{
    resulttextarea()->text("Please wait...");
    const QImage picture = viewfinderPicture();
    decodeBitmapData(picture, picture.width(), picture.height(), false);
}

void QRCodeScanner::decodeBitmapData(const QImage& picture, int, int, bool appendOutput)
{
    // `view` only points into `grey`, which must therefore outlive the decoding. The row length is
    // passed along because QImage pads rows to four bytes: 322 grey pixels take 324.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    // The QR code alone, binarised by the local and global threshold.
    const auto hints = ZXing::DecodeHints()
                           .setFormats(ZXing::BarcodeFormat::QRCode)
                           .setBinarizer(ZXing::Binarizer::LocalAverage)
                           .setTryHarder(true)
                           .setTryRotate(true);
    const ZXing::Result result = grey.isNull() ? ZXing::Result() : ZXing::ReadBarcode(view, hints);
    // An unread picture emits no signal; only the label changes, and another tap tries again.
    if (!result.isValid()) {
        if (!appendOutput) {
            resulttextarea()->text("<<No decoder could read the barcode>>");
        } else {
            QString text = resulttextarea()->text();
            if (result.error())
                text += QString::fromStdString(ZXing::ToString(result.error()));
            resulttextarea()->text(text + "Could not decode image");
        }
        return;
    }
    const QString decoded = QString::fromStdString(result.text());
    resulttextarea()->text((appendOutput ? resulttextarea()->text() : QString()) + decoded + "\nPlease Wait...");
    emit succeed({QRCodeEvent::SUCCEED, "Succeed", decoded});
}

} // namespace qrcode
