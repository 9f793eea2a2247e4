#pragma once

#include "platform/av/Ffmpeg.h"

#include <QImage>

namespace av {

/// Turns decoded pictures into images that the scene graph takes, with the colours that the stream declares.
class FrameConverter {
public:
    /// An opaque RGB32 image, or ARGB32 for pictures with alpha; null when the picture cannot be converted.
    QImage convert(const AVFrame& picture);

private:
    ffmpeg::Scaler scaler_;
    // The colours the scaler was last set up for; setting them again rebuilds its tables.
    const SwsContext* colouredScaler_ = nullptr;
    int matrix_ = 0;
    bool fullRange_ = false;
};

} // namespace av
