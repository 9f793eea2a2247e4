#include "platform/av/media/TestMedia.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace avtest {

Tags makeMedia(const QStringList& arguments)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("media.flv"));
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-nostdin"} + arguments +
                                               QStringList{"-f", "flv", path});
    if (!ffmpeg.waitForFinished(60'000) || ffmpeg.exitCode() != 0) {
        ADD_FAILURE() << "ffmpeg failed: " << arguments.join(' ').toStdString() << "\n"
                      << ffmpeg.readAll().toStdString();
        return {};
    }
    const av::MediaFile file = av::MediaFile::read(path);
    EXPECT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    return file.tags;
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
