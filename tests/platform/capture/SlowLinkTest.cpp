#include "SlowWatching.h"
#include "demo/media/MediaServer.h"
#include "platform/capture/FileSource.h"
#include "platform/capture/Publisher.h"
#include "platform/capture/media/CaptureMedia.h"
#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"
#include "support/Testing.h"

namespace {

// A link far slower than the stream: pictures are left out up to the next key frame, and what waits to be sent
// stays bounded.
TEST(SlowLink, DropsPicturesUpToAKeyFrameAndHoldsLittle)
{
    qputenv("ZELVO_CAMERA", capturetest::cameraFile().toLocal8Bit());
    demo::MediaServer server;
    ASSERT_TRUE(server.listen());
    server.application("live");
    server.setReadThrottle(48 * 1024);

    rtmp::Connection player;
    player.connect(server.url("live"));
    rtmp::Connection publishing;
    publishing.setSendBufferSize(capture::Publisher::LineBuffer);
    publishing.connect(server.url("live"));
    ASSERT_EVENTUALLY(player.isConnected() && publishing.isConnected());
    rtmp::Stream published(&publishing);
    published.publish("cam");
    bool started = false;
    QObject::connect(&published, &rtmp::Stream::status, [&](const rtmp::amf::Value& info) {
        started |= info["code"].toString() == "NetStream.Publish.Start";
    });
    ASSERT_EVENTUALLY(started);
    rtmp::Stream watched(&player);
    std::vector<std::pair<quint32, bool>> pictures; // time, key frame
    QObject::connect(&watched, &rtmp::Stream::media, [&](rtmp::MediaKind kind, quint32 time, const QByteArray& body) {
        if (kind == rtmp::MediaKind::Video && body.size() > 1 && body[1] == 1)
            pictures.emplace_back(time, (uchar(body[0]) >> 4) == 1);
    });
    watched.play("cam", -1);

    auto camera = capture::Devices::openCamera("0");
    ASSERT_TRUE(camera);
    camera->setMode({640, 480}, 15);
    camera->setQuality(0, 80);
    camera->setKeyFrameInterval(10);
    capture::Publisher publisher(published);
    publisher.attachCamera(camera.get());

    // Until the line has filled and cleared again, however long a loaded machine takes for it.
    qint64 mostWaiting = 0;
    const bool clearedAfterDrops = support::eventually([&] {
        mostWaiting = std::max(mostWaiting, published.bytesWaiting());
        return publisher.counters().picturesDropped > 0 && publisher.counters().resumed > 0;
    });
    qunsetenv("ZELVO_CAMERA");
    EXPECT_TRUE(clearedAfterDrops);

    EXPECT_GT(publisher.counters().picturesDropped, 0)
        << "sent " << publisher.counters().picturesSent << ", most waiting " << mostWaiting << ", received "
        << pictures.size() << ", line " << publishing.bytesWaiting();
    EXPECT_GT(publisher.counters().picturesSent, 0);
    // What waits is bounded by the drop threshold and one picture's worth beyond it, whatever the run's length.
    EXPECT_LT(mostWaiting, capture::Publisher::CongestedBytes + 256 * 1024);
    // Each time the line clears, pictures go on from a key frame, so players need nothing that was left out.
    EXPECT_GT(publisher.counters().resumed, 0);
    EXPECT_EQ(publisher.counters().resumedOnKeyFrame, publisher.counters().resumed);
    // The player saw the stream begin, with its key frame first.
    ASSERT_FALSE(pictures.empty());
    EXPECT_TRUE(pictures.front().second);
}

} // namespace

namespace {

// The server says nothing to a publisher for long, and a ping waits behind the pictures: while the line takes what
// is sent, the publication goes on.
TEST(SlowLink, APublicationThatTheLineKeepsTakingStaysConnected)
{
    qputenv("ZELVO_CAMERA", capturetest::cameraFile().toLocal8Bit());
    demo::MediaServer server;
    ASSERT_TRUE(server.listen());
    server.application("live");
    server.setReadThrottle(16 * 1024);
    rtmp::Connection publishing;
    publishing.setSendBufferSize(capture::Publisher::LineBuffer);
    publishing.setSilenceLimit(3s);
    publishing.connect(server.url("live"));
    ASSERT_EVENTUALLY(publishing.isConnected());
    rtmp::Stream published(&publishing);
    published.publish("cam");
    auto camera = capture::Devices::openCamera("0");
    qunsetenv("ZELVO_CAMERA");
    ASSERT_TRUE(camera);
    camera->setMode({640, 480}, 15);
    camera->setQuality(0, 80);
    capture::Publisher publisher(published);
    publisher.attachCamera(camera.get());

    QElapsedTimer clock;
    clock.start();
    qint64 mostWaiting = 0;
    while (clock.elapsed() < 9000 && publishing.isConnected()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        mostWaiting = std::max(mostWaiting, published.bytesWaiting());
    }
    EXPECT_TRUE(publishing.isConnected()) << "closed after " << clock.elapsed() << " ms";
    // The line was behind by more than the silence limit's worth all along.
    EXPECT_GT(mostWaiting, 3 * 16 * 1024);
    EXPECT_GT(publisher.counters().picturesDropped, 0);
}

// The player's side of it: the picture stalls while the line is congested and goes on each time the publisher
// resumes at a key frame, without the stream ending.
TEST(SlowLink, AWatchingPlayerStallsAndRecovers)
{
    qputenv("ZELVO_CAMERA", capturetest::cameraFile().toLocal8Bit());
    qputenv("ZELVO_MICROPHONE", capturetest::microphoneFile().toLocal8Bit());
    demo::MediaServer server;
    ASSERT_TRUE(server.listen());
    server.application("live");
    const capturetest::SlowWatch watch = capturetest::watchBehindSlowLine(server.port(), 48 * 1024, 12, true);
    qunsetenv("ZELVO_CAMERA");
    qunsetenv("ZELVO_MICROPHONE");

    const std::string seen = watch.notices.join(' ').toStdString();
    EXPECT_GT(watch.published.picturesDropped, 0) << seen;
    EXPECT_FALSE(watch.notices.contains("NetStream.Play.Stop")) << seen;
    EXPECT_TRUE(watch.notices.contains("NetStream.Buffer.Empty")) << seen;
    ASSERT_EQ(watch.shownBySecond.size(), 12u);
    // Pictures go on showing late in the run, not only in its first seconds.
    EXPECT_GT(watch.shownBySecond[11] - watch.shownBySecond[5], 5) << seen;
}

} // namespace
