#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace playertest {

/// A 30 s FLV file made by ffmpeg once per test program: 320x180 at 10 pictures a second, a key frame every second,
/// AAC sound, and metadata that lists the key frames (nginx needs it to seek). Each picture carries its own number
/// in its top half, twelve blocks from the lowest bit on the left, white for 1 and black for 0, over grey.
QString timeCodeClip();

/// The time of a picture of that clip in milliseconds, read from its blocks; nothing for a picture without them.
std::optional<int> timeCodeOf(const QImage& picture);

} // namespace playertest
