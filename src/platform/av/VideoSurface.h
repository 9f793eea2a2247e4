#pragma once

#include "platform/av/Playback.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace av {

/// Shows the pictures of a playback, smoothed: as large as fits while keeping their shape, or stretched over the
/// whole surface.
class VideoSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(av::Playback* playback READ playback WRITE setPlayback NOTIFY playbackChanged)
    Q_PROPERTY(bool keepShape READ keepShape WRITE setKeepShape NOTIFY keepShapeChanged)
public:
    explicit VideoSurface(QQuickItem* parent = nullptr);

    Playback* playback() const { return playback_; }
    void setPlayback(Playback* playback);
    bool keepShape() const { return keepShape_; }
    void setKeepShape(bool keep);
    /// Shows a picture of another source, such as a camera, until the next one.
    void showPicture(const QImage& picture);
    /// What is on show now; null before the first picture.
    const QImage& picture() const { return frame_; }

signals:
    void playbackChanged();
    void keepShapeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void takeFrame();

    QPointer<Playback> playback_;
    QMetaObject::Connection frames_;
    QImage frame_;
    bool newFrame_ = false;
    bool keepShape_ = true;
};

} // namespace av
