/*
 * Makes test streams by running ffmpeg and reading back the FLV file it writes, and provides the
 * colour helpers for checking pictures. A failed run is reported as a test failure along with
 * ffmpeg's own messages, and callers then get an empty list.
 */
#include "platform/av/media/TestMedia.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace avtest {

Tags makeMedia(const QStringList& arguments)
{
    // The folder is deleted on return, so the tags have to be read before that.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("media.flv"));
    if (!makeMediaFile(arguments, path))
        return {};
    const av::MediaFile file = av::MediaFile::read(path);
    EXPECT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    return file.tags;
}

bool makeMediaFile(const QStringList& arguments, const QString& path)
{
    const QString errors = path + QStringLiteral(".errors.txt");
    // Not QProcess: the thread sanitizer cannot follow how it starts children, and then reports races that are not
    // there.
    QStringList command{"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin"};
    command << arguments << QStringList{"-f", "flv", path};
    for (QString& word : command)
        word = "'" + word.replace("'", "'\\''") + "'";
    if (std::system(qPrintable(command.join(' ') + " 2>'" + errors + "'")) != 0) {
        QFile output(errors);
        output.open(QIODevice::ReadOnly);
        ADD_FAILURE() << "ffmpeg failed: " << arguments.join(' ').toStdString() << "\n"
                      << output.readAll().toStdString();
        return false;
    }
    QFile::remove(errors);
    return true;
}

Tags testStream(double seconds, const QString& size, bool sound)
{
    QStringList arguments{"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=%1:rate=25").arg(size)};
    if (sound)
        arguments << QStringList{"-f", "lavfi", "-i", "sine=f=440:sample_rate=44100", "-c:a", "aac"};
    arguments << QStringList{"-c:v", "libx264", "-g", "12", "-pix_fmt", "yuv420p", "-t", QString::number(seconds)};
    return makeMedia(arguments);
}

Tags shifted(Tags tags, qint64 shift)
{
    for (auto& tag : tags)
        tag.timestampMs = quint32(tag.timestampMs + shift);
    return tags;
}

QColor colourAt(const QImage& image, double x, double y)
{
    // One less than the size keeps 1.0 inside the image: column 319 of 320.
    return image.pixelColor(int(x * (image.width() - 1)), int(y * (image.height() - 1)));
}

bool looksLike(const QColor& actual, const QColor& expected)
{
    constexpr int tolerance = 12;
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace avtest
