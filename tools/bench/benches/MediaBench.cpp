// Media: decoding 720p30 H.264 and AAC at 2.5 Mbit/s, and the time from connecting to the first picture.

#include "bench/Bench.h"
#include "bench/Peers.h"

#include "demo/media/FlvFile.h"
#include "demo/media/MediaServer.h"
#include "platform/av/Playback.h"
#include "platform/playback/PlaybackSink.h"
#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

constexpr int Seconds = 6;

/// CPU seconds that av::Playback spends per second of media, playing the whole file in real time.
double playbackCpu(const demo::FlvFile& file)
{
    av::Playback playback;
    QEventLoop loop;
    QObject::connect(&playback, &av::Playback::playedOut, &loop, &QEventLoop::quit);
    QTimer::singleShot(std::chrono::seconds(Seconds + 10), &loop, &QEventLoop::quit);
    const auto before = bench::ownCpu();
    const auto push = [&](const demo::FlvFile::Tag& tag) {
        if (tag.isAudio() || tag.isVideo())
            playback.push(tag.isAudio() ? av::Kind::Audio : av::Kind::Video, tag.timestamp, tag.body);
    };
    std::ranges::for_each(file.headers(), push);
    std::ranges::for_each(file.tags(), push);
    playback.endOfStream();
    loop.exec();
    const auto used = bench::ownCpu() - before;
    return double(used.count()) / 1e6 / (file.duration() / 1000.0);
}

/// The same for ffmpeg decoding the file on one thread and throwing the result away.
double ffmpegCpu(const QString& path, const demo::FlvFile& file)
{
    const auto before = bench::childrenCpu();
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-threads", "1", "-i", path, "-f", "null", "-"});
    ffmpeg.waitForFinished(60'000);
    const auto used = bench::childrenCpu() - before;
    return double(used.count()) / 1e6 / (file.duration() / 1000.0);
}

/// Milliseconds from pushing the file's configuration and first key frame into a fresh av::Playback to its first
/// picture: the playback's own share of the time to the first picture.
double playbackFirstPicture(const demo::FlvFile& file)
{
    av::Playback playback;
    QEventLoop loop;
    QObject::connect(&playback, &av::Playback::frameChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(10s, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    for (const demo::FlvFile::Tag& tag : file.headers())
        if (tag.isVideo())
            playback.push(av::Kind::Video, tag.timestamp, tag.body);
    const auto key = std::ranges::find_if(file.tags(), &demo::FlvFile::Tag::isKeyFrame);
    if (key == file.tags().end())
        return -1;
    playback.push(av::Kind::Video, key->timestamp, key->body);
    loop.exec();
    return playback.frame().isNull() ? -1 : double(clock.nsecsElapsed()) / 1e6;
}

struct FirstPicture {
    double keyFrameMs = -1; ///< the first key frame's arrival
    double pictureMs = -1;  ///< the first picture's showing
};

/// Connects to the stand-in media server, plays its live channel and times the first key frame and picture.
FirstPicture firstPicture(demo::MediaServer& server)
{
    FirstPicture times;
    rtmp::Connection connection;
    av::Playback playback;
    playback::PlaybackSink sink(playback);
    QEventLoop loop;
    QElapsedTimer clock;
    QObject::connect(&connection, &rtmp::Connection::connected, &loop, [&] {
        auto* stream = new rtmp::Stream(&connection, &connection);
        stream->setSink(&sink);
        QObject::connect(stream, &rtmp::Stream::media, &loop,
                         [&](rtmp::MediaKind kind, quint32, const QByteArray& payload) {
                             // An AVC key frame's body starts 0x17 0x01; 0x17 0x00 is the configuration.
                             if (times.keyFrameMs < 0 && kind == rtmp::MediaKind::Video && payload.size() > 1 &&
                                 quint8(payload[0]) >> 4 == 1 && payload[1] == 1)
                                 times.keyFrameMs = double(clock.nsecsElapsed()) / 1e6;
                         });
        stream->play("bench", -2);
    });
    QObject::connect(&playback, &av::Playback::frameChanged, &loop, [&] {
        times.pictureMs = double(clock.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    QTimer::singleShot(10s, &loop, &QEventLoop::quit);
    clock.start();
    connection.connect(server.url("live"));
    loop.exec();
    connection.close();
    return times;
}

} // namespace

ZELVO_BENCH("media", [] {
    QTemporaryDir folder;
    const QString path = bench::makeClip(folder.path(), Seconds);
    const auto file = path.isEmpty() ? std::nullopt : demo::FlvFile::load(path);
    if (!file) {
        bench::report("media", "ffmpeg could not make the clip");
        return;
    }
    const double ours = playbackCpu(*file);
    const double theirs = ffmpegCpu(path, *file);
    bench::report("media", QStringLiteral("720p30 H.264 and AAC at 2.5 Mbit/s, CPU per second of media: "
                                          "av::Playback (decode, convert, show) %1 %; ffmpeg -threads 1 decoding "
                                          "alone %2 %; ratio %3")
                               .arg(100 * ours, 0, 'f', 1)
                               .arg(100 * theirs, 0, 'f', 1)
                               .arg(ours / theirs, 0, 'f', 2));

    demo::MediaServer server;
    if (!server.listen()) {
        bench::report("media", "the stand-in media server could not listen");
        return;
    }
    server.application("live").live["bench"] = path;
    std::vector<double> pictures;
    std::vector<double> gaps;
    for (int i = 0; i < 3; ++i) {
        const FirstPicture times = firstPicture(server);
        if (times.pictureMs < 0 || times.keyFrameMs < 0)
            continue;
        pictures.push_back(times.pictureMs);
        gaps.push_back(times.pictureMs - times.keyFrameMs);
    }
    std::vector<double> own;
    own.reserve(3);
    for (int i = 0; i < 3; ++i)
        own.push_back(playbackFirstPicture(*file));
    bench::report("media", QStringLiteral("connection to first picture from the stand-in media server: %1 ms; the "
                                          "picture %2 ms after its key frame arrived (limit 50 ms); a fresh "
                                          "av::Playback shows a pushed key frame in %3 ms")
                               .arg(bench::median(pictures), 0, 'f', 1)
                               .arg(bench::median(gaps), 0, 'f', 1)
                               .arg(bench::median(own), 0, 'f', 1));
});
