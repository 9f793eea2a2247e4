/*
 * Makes a clip with ffmpeg whose pictures show their own number as black and white blocks, and
 * reads that number back from a picture as a time. Writer and reader share Bits and the column
 * layout, but size, rate and grey levels are literals in the filter, so a change there needs a
 * matching one in timeCodeOf() or PictureMs.
 */
#include "TimeCode.h"

#include "support/Testing.h"

#include <QProcess>
#include <QTemporaryDir>

namespace playertest {

namespace {

// Twelve bits reach 4095, while 30 s at 10 pictures a second need only 0 to 299.
constexpr int Bits = 12;
constexpr int PictureMs = 100;

} // namespace

QString timeCodeClip()
{
    static QTemporaryDir folder;
    const QString path = folder.filePath("clock.flv");
    if (QFile::exists(path))
        return path;
    // Column floor(X*12/W) shows that bit of picture number N: picture 5 has columns 0 and 2 white
    // (235) and the others black (16).
    const QString blocks = QString("color=c=black:s=320x180:r=10,format=yuv420p,"
                                   "geq=lum='if(lt(Y,H/2),if(mod(floor(N/pow(2,floor(X*%1/W))),2),235,16),128)'"
                                   ":cb=128:cr=128")
                               .arg(Bits);
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start("ffmpeg", {"-v",          "error",
                            "-f",          "lavfi",
                            "-i",          blocks,
                            "-f",          "lavfi",
                            "-i",          "sine=f=440:sample_rate=44100",
                            "-t",          "30",
                            "-c:v",        "libx264",
                            "-preset",     "ultrafast",
                            "-crf",        "12",
                            "-g",          "10",
                            "-keyint_min", "10",
                            "-pix_fmt",    "yuv420p",
                            "-c:a",        "aac",
                            "-flvflags",   "add_keyframe_index",
                            "-f",          "flv",
                            path});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        ADD_FAILURE() << "ffmpeg could not make the clip: " << ffmpeg.readAll().toStdString();
    return path;
}

std::optional<int> timeCodeOf(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    const int grey = qGray(picture.pixel(picture.width() / 2, picture.height() * 3 / 4));
    if (std::abs(grey - 128) > 30)
        return std::nullopt;
    int number = 0;
    for (int bit = 0; bit < Bits; ++bit) {
        // Samples the middle of each block, away from edges blurred by compression: at width 320,
        // bit 0 is read at x = 13 and bit 1 at x = 40.
        const int level = qGray(picture.pixel((2 * bit + 1) * picture.width() / (2 * Bits), picture.height() / 4));
        if (level > 60 && level < 190)
            return std::nullopt; // neither black nor white: not a picture of the clip
        if (level >= 190)
            number |= 1 << bit;
    }
    return number * PictureMs;
}

} // namespace playertest
