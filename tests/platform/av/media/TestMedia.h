#pragma once

#include "platform/av/Playback.h"
#include "platform/av/format/MediaFile.h"

#include <QColor>
#include <QStringList>

#include <ostream>

namespace avtest {

using Tags = QList<av::MediaFile::Tag>;

/// Has ffmpeg make an FLV file from `arguments` (inputs, filters and codecs) and reads its tags.
Tags makeMedia(const QStringList& arguments);

/// Has ffmpeg write an FLV file at `path` from `arguments`; whether it did.
bool makeMediaFile(const QStringList& arguments, const QString& path);

/// `seconds` of a test picture, 320x180 at 25 frames a second unless `size` says otherwise, with a key frame
/// every 12 pictures, in H.264 with AAC sound.
Tags testStream(double seconds, const QString& size = QStringLiteral("320x180"), bool sound = true);

/// The tags with `shift` added to their timestamps.
Tags shifted(Tags tags, qint64 shift);

/// The colour at a point of an image, given as fractions of its width and height.
QColor colourAt(const QImage& image, double x, double y);

/// Whether two colours differ by at most 12 in each of red, green and blue.
bool looksLike(const QColor& actual, const QColor& expected);

} // namespace avtest

inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << colour.name().toStdString();
}
