/*
 * Turns a stream name into an FLV file that can be played. clipFor() reads the name into a Clip,
 * file() looks for that clip in the cache folder under a hash of its fields and has ffmpeg make it
 * when it is not there, and the hook installed by serve() enters the path in the application's
 * live channels or recordings. The only state is the folder on disk, shared by programs that run
 * at the same time. ffmpeg runs while the caller waits, so the first request for a clip blocks
 * until it is encoded.
 */
#include "demo/media/DemoMedia.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace demo {
namespace {

// The form "#rrggbb" is a must: file() cuts the first character and puts 0x before the rest.
constexpr const char* Palette[] = {"#c62828", "#2e7d32", "#1565c0", "#ef6c00", "#6a1b9a",
                                   "#00838f", "#f9a825", "#ad1457", "#4e342e", "#283593"};
constexpr const char* FontFolder = "/usr/share/fonts/truetype/noto/";

QSize sizeOf(int resolution)
{
    switch (resolution) {
    case 360:
        return {640, 360};
    case 480:
        return {854, 480};
    default:
        return {1280, 720};
    }
}

QString text(const QString& value)
{
    // Inside a quoted drawtext value only the quote itself and the backslash need care; captions have neither.
    QString plain = value;
    // A colon would end the option and a percent sign start an expansion, so all four characters
    // are dropped: "News: 24%" is drawn as "News 24".
    plain.remove(QRegularExpression(R"(['\\:%])"));
    return plain;
}

} // namespace

QString DemoMedia::folder()
{
    // Shared by every run and test of this machine's user, whatever ZELVO_HOME says: made once, played often.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/zelvo/demo-media";
}

QString DemoMedia::channelColour(const QString& channelId)
{
    // An id that is not a number counts as 0. "13" takes 13 % 10 = 3, "#ef6c00", the same as
    // channel 3.
    return Palette[qAbs(channelId.toInt()) % std::size(Palette)];
}

std::optional<DemoMedia::Clip> DemoMedia::clipFor(const QString& name,
                                                  const std::function<QString(const QString&)>& channelCaption)
{
    // The id cannot hold a hyphen, so it does not swallow "-bridge": "channel-7-bridge-480" gives
    // "channel", "7", "-bridge" and "480".
    static const QRegularExpression pattern(R"(^(channel|content)-([A-Za-z0-9_]+)(-bridge)?-(360|480|720)$)");
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const QString id = match.captured(2);
    const int resolution = match.captured(4).toInt();
    const bool bridge = !match.captured(3).isEmpty();
    Clip clip;
    clip.size = sizeOf(resolution);
    if (match.captured(1) == "channel") {
        clip.caption = channelCaption(id) + "  " + QString::number(resolution) + "p";
        clip.colour = bridge ? QString("#455a64") : channelColour(id);
        if (bridge)
            clip.caption = channelCaption(id) + "  switching";
        // Tones run from 300 to 840 Hz; channel 7 sounds at 300 + 60 * 7 = 720, and so does its
        // bridging stream.
        clip.toneHz = 300 + 60 * (qAbs(id.toInt()) % 10);
    } else {
        clip.caption = "Feature " + id + "  " + QString::number(resolution) + "p";
        clip.toneHz = 660;
        clip.seconds = 20;
    }
    return clip;
}

QString DemoMedia::file(const Clip& clip)
{
    // Every field of Clip is in the key, so a changed caption or size gets a file of its own. The
    // drawing and encoding options below are not: after a change to them, delete the cached files
    // to see it.
    const QByteArray key = QStringLiteral("%1|%2|%3x%4|%5|%6")
                               .arg(clip.caption, clip.colour)
                               .arg(clip.size.width())
                               .arg(clip.size.height())
                               .arg(clip.toneHz)
                               .arg(clip.seconds)
                               .toUtf8();
    const QString name = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16) + ".flv";
    QDir().mkpath(folder());
    const QString path = folder() + "/" + name;
    // A file gets this name only after ffmpeg has finished it, so one that exists is whole.
    if (QFile::exists(path))
        return path;

    const QString size = QStringLiteral("%1x%2").arg(clip.size.width()).arg(clip.size.height());
    const QString background = clip.colour.isEmpty() ? "smptebars=size=" + size + ":rate=25"
                                                     : "color=c=0x" + clip.colour.mid(1) + ":size=" + size + ":rate=25";
    const QString video =
        background + ",drawtext=fontfile=" + FontFolder + "NotoSans-Bold.ttf:text='" + text(clip.caption) +
        "':fontcolor=white:borderw=3:fontsize=h/9:x=(w-tw)/2:y=(h-th)/2" + ",drawtext=fontfile=" + FontFolder +
        "NotoSans-Regular.ttf:text='%{pts\\:hms}':fontcolor=white:borderw=2:fontsize=h/18:x=(w-tw)/2:y=h*0.68";
    // Several programs of a test run may make the same file: each writes its own and the last rename wins.
    const QString part = path + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // Both sources are endless, so -t sets the length. A key frame every 12 frames, 0.48 s at 25 a
    // second, gives players close points to start from. The format is named because ".part" does
    // not tell it to ffmpeg.
    ffmpeg.start("ffmpeg", {"-v",
                            "error",
                            "-y",
                            "-f",
                            "lavfi",
                            "-i",
                            video,
                            "-f",
                            "lavfi",
                            "-i",
                            QStringLiteral("sine=f=%1:sample_rate=44100").arg(clip.toneHz),
                            "-t",
                            QString::number(clip.seconds),
                            "-c:v",
                            "libx264",
                            "-preset",
                            "ultrafast",
                            "-g",
                            "12",
                            "-pix_fmt",
                            "yuv420p",
                            "-c:a",
                            "aac",
                            "-b:a",
                            "64k",
                            "-flvflags",
                            "add_keyframe_index",
                            "-f",
                            "flv",
                            part});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        qWarning("ffmpeg could not make the demo clip %s: %s", qPrintable(clip.caption),
                 qPrintable(ffmpeg.readAll() + ffmpeg.errorString()));
        ffmpeg.kill();
        ffmpeg.waitForFinished();
        QFile::remove(part);
        return {};
    }
    // QFile::rename() does not replace an existing file, hence the removal. If another program
    // puts its own file there in between, the rename fails, but that file was made from the same
    // key and serves as well.
    QFile::remove(path);
    if (!QFile::rename(part, path) && !QFile::exists(path))
        return {};
    QFile::remove(part);
    return path;
}

void DemoMedia::serve(MediaServer::Application& application, std::function<QString(const QString&)> channelCaption)
{
    application.findStream = [channelCaption = std::move(channelCaption)](const QString& name,
                                                                          MediaServer::Application& into) {
        const auto clip = clipFor(name, channelCaption);
        if (!clip)
            return;
        const QString path = file(*clip);
        if (path.isEmpty())
            return;
        // MediaPeer loops a live file by the server's clock, while a recording plays once from the
        // time asked for and can seek.
        if (name.startsWith("content-"))
            into.recordings.insert(name, path);
        else
            into.live.insert(name, path);
    };
}

} // namespace demo
