#pragma once

#include "demo/media/ThrottlingProxy.h"
#include "platform/av/Playback.h"
#include "platform/capture/FileSource.h"
#include "platform/capture/Publisher.h"
#include "platform/capture/media/CaptureMedia.h"
#include "platform/playback/PlaybackSink.h"
#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"
#include "support/Testing.h"

#include <QElapsedTimer>

namespace capturetest {

/// What a player saw of a stream published behind a slow line.
struct SlowWatch {
    std::vector<qint64> shownBySecond; ///< pictures shown by the end of each second
    QStringList notices;               ///< the player's stream notices
    capture::Publisher::Counters published;
};

/// Publishes the camera (and the microphone, when asked) to "live/cam" of the server on `serverPort` through a line
/// of `rate` bytes a second, and watches it there with a 1 s buffer for `seconds`: directly, or through the same
/// line when `playerToo`.
inline SlowWatch watchBehindSlowLine(quint16 serverPort, qint64 rate, int seconds, bool withSound,
                                     bool playerToo = false)
{
    SlowWatch watch;
    const QString direct = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(serverPort);
    demo::ThrottlingProxy line(serverPort);
    EXPECT_TRUE(line.listen());
    line.setUpstreamRate(rate);
    if (playerToo)
        line.setDownstreamRate(rate);

    rtmp::Connection player;
    player.connect(playerToo ? QStringLiteral("rtmp://127.0.0.1:%1/live").arg(line.port()) : direct);
    rtmp::Connection publishing;
    publishing.setSendBufferSize(capture::Publisher::LineBuffer);
    publishing.connect(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(line.port()));
    EXPECT_EVENTUALLY(player.isConnected() && publishing.isConnected());
    rtmp::Stream published(&publishing);
    published.publish("cam");
    bool started = false;
    QObject::connect(&published, &rtmp::Stream::status, [&](const rtmp::amf::Value& info) {
        started |= info["code"].toString() == "NetStream.Publish.Start";
    });
    EXPECT_EVENTUALLY(started);

    rtmp::Stream watched(&player);
    av::Playback playback;
    playback.setMuted(true);
    playback::PlaybackSink sink(playback);
    watched.setSink(&sink);
    watched.setBufferTime(1);
    QObject::connect(&watched, &rtmp::Stream::status,
                     [&](const rtmp::amf::Value& info) { watch.notices << info["code"].toString(); });
    watched.play("cam", -1);

    auto camera = capture::Devices::openCamera("0");
    EXPECT_TRUE(camera);
    if (!camera)
        return watch;
    camera->setMode({640, 480}, 15);
    camera->setQuality(0, 80);
    camera->setKeyFrameInterval(10);
    std::unique_ptr<capture::Microphone> microphone;
    if (withSound)
        microphone = capture::Devices::openMicrophone();
    capture::Publisher publisher(published);
    publisher.attachCamera(camera.get());
    publisher.attachMicrophone(microphone.get());

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (clock.elapsed() >= 1000 * qint64(watch.shownBySecond.size() + 1))
            watch.shownBySecond.push_back(playback.counters().picturesShown);
    }
    watch.published = publisher.counters();
    return watch;
}

} // namespace capturetest
