#pragma once

#include "platform/av/Playback.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace av {

/// Shows the pictures of a playback, as large as fits while keeping their shape, smoothed.
class VideoSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(av::Playback* playback READ playback WRITE setPlayback NOTIFY playbackChanged)
public:
    explicit VideoSurface(QQuickItem* parent = nullptr);

    Playback* playback() const { return playback_; }
    void setPlayback(Playback* playback);

signals:
    void playbackChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void takeFrame();

    QPointer<Playback> playback_;
    QMetaObject::Connection frames_;
    QImage frame_;
    bool newFrame_ = false;
};

} // namespace av
