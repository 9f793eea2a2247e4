#include "bench/Watch.h"

#include "platform/av/Playback.h"
#include "platform/av/VideoSurface.h"
#include "platform/playback/PlaybackSink.h"
#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace bench {

namespace {

/// Pictures before this are the start's, not the steady run's.
constexpr qint64 SteadyFromMs = 3000;

bool isKeyFrame(rtmp::MediaKind kind, const QByteArray& payload)
{
    // A key frame's tag starts with frame type 1; an AVC configuration (packet type 0) is not a picture.
    if (kind != rtmp::MediaKind::Video || payload.isEmpty() || quint8(payload[0]) >> 4 != 1)
        return false;
    return (quint8(payload[0]) & 0x0f) != 7 || (payload.size() > 1 && payload[1] == 1);
}

bool isPicture(rtmp::MediaKind kind, const QByteArray& payload)
{
    if (kind != rtmp::MediaKind::Video || payload.size() < 2 || quint8(payload[0]) >> 4 == 5)
        return false;
    return (quint8(payload[0]) & 0x0f) != 7 || payload[1] == 1;
}

} // namespace

int watch(const QStringList& arguments)
{
    if (arguments.size() < 3) {
        std::fprintf(stderr, "--watch URL STREAM SECONDS\n");
        return 2;
    }
    const QString url = arguments[0];
    const QString name = arguments[1];
    const qint64 spanMs = arguments[2].toLongLong() * 1000;

    QQuickWindow window;
    window.resize(1280, 720);
    av::VideoSurface surface(window.contentItem());
    surface.setSize(window.size());
    rtmp::Connection connection;
    av::Playback playback;
    playback::PlaybackSink sink(playback);
    surface.setPlayback(&playback);

    QElapsedTimer clock;
    double keyFrameMs = -1, pictureMs = -1, paintedMs = -1;
    qint64 received = 0, shown = 0, painted = 0;
    bool fresh = false;
    const auto now = [&] { return double(clock.nsecsElapsed()) / 1e6; };
    const auto steady = [&] { return clock.elapsed() >= SteadyFromMs; };

    QObject::connect(&connection, &rtmp::Connection::connected, &window, [&] {
        auto* stream = new rtmp::Stream(&connection, &connection);
        stream->setBufferTime(1);
        stream->setSink(&sink);
        QObject::connect(stream, &rtmp::Stream::media, &window,
                         [&](rtmp::MediaKind kind, quint32, const QByteArray& payload) {
                             if (keyFrameMs < 0 && isKeyFrame(kind, payload))
                                 keyFrameMs = now();
                             if (steady() && isPicture(kind, payload))
                                 ++received;
                         });
        stream->play(name, -1);
    });
    QObject::connect(&playback, &av::Playback::frameChanged, &window, [&] {
        if (pictureMs < 0)
            pictureMs = now();
        if (steady())
            ++shown;
        fresh = true;
    });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (!std::exchange(fresh, false))
            return;
        if (paintedMs < 0) {
            paintedMs = now();
            std::printf("first %.1f %.1f %.1f\n", keyFrameMs, pictureMs, paintedMs);
            std::fflush(stdout);
        }
        if (steady())
            ++painted;
    });
    QTimer::singleShot(spanMs, &window, [&] {
        std::printf("frames %lld %lld %lld %.3f\n", received, shown, painted, double(spanMs - SteadyFromMs) / 1000);
        const av::Playback::Counters counters = playback.counters();
        std::printf("drops %d %d %d %d %d\n", counters.droppedLate, counters.droppedQueueFull,
                    counters.droppedUndecodable, counters.skippedToKeyFrame, counters.droppedUnheard);
        std::fflush(stdout);
        QGuiApplication::quit();
    });
    window.show();
    clock.start();
    connection.connect(url);
    return QGuiApplication::exec();
}

} // namespace bench
