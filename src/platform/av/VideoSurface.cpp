/*
 * Draws the latest picture of a playback, or one handed in directly, as a textured scene graph
 * node. New pictures and changes of size or shape request a repaint, and `updatePaintNode` does
 * the drawing. `newFrame_` tells it whether the texture must be made again or just the rectangle
 * recomputed.
 */
#include "platform/av/VideoSurface.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace av {

VideoSurface::VideoSurface(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void VideoSurface::setPlayback(Playback* playback)
{
    if (playback_ == playback)
        return;
    disconnect(frames_);
    playback_ = playback;
    if (playback)
        frames_ = connect(playback, &Playback::frameChanged, this, &VideoSurface::takeFrame);
    // Takes the current picture without waiting for the next signal; a null playback clears the
    // surface.
    takeFrame();
    emit playbackChanged();
}

void VideoSurface::setKeepShape(bool keep)
{
    if (keepShape_ == keep)
        return;
    keepShape_ = keep;
    update();
    emit keepShapeChanged();
}

void VideoSurface::takeFrame()
{
    frame_ = playback_ ? playback_->frame() : QImage();
    newFrame_ = true;
    update();
}

void VideoSurface::showPicture(const QImage& picture)
{
    frame_ = picture;
    newFrame_ = true;
    update();
}

void VideoSurface::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode* VideoSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    if (frame_.isNull() || width() <= 0 || height() <= 0) {
        // Returning null leaves the item without a node, so the old one must be deleted here.
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        // A new node has no texture yet, even when the picture was uploaded to an earlier node.
        newFrame_ = true;
    }
    if (std::exchange(newFrame_, false)) {
        const auto options =
            frame_.hasAlphaChannel() ? QQuickWindow::TextureHasAlphaChannel : QQuickWindow::CreateTextureOptions();
        node->setTexture(window()->createTextureFromImage(frame_, options));
        node->setSourceRect(QRectF(QPointF(), frame_.size()));
    }
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    const QSizeF fitted =
        QSizeF(frame_.size()).scaled(size(), keepShape_ ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    // Centres the picture: 640x480 on a 1280x720 surface becomes 960x720, starting at x 160.
    node->setRect(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    return node;
}

} // namespace av
