#include "Listening.h"
#include "TestMedia.h"
#include "demo/media/MediaServer.h"
#include "support/Testing.h"
#include <QElapsedTimer>

#include <QTcpServer>

using rtmp::MediaKind;
using rtmp::amf::Value;
using testing_media::FakeSink;
using testing_media::Notices;
using testing_media::Received;

namespace {

class Conversation : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        auto& vod = server.application("vod");
        vod.recordings["clip"] = testing_media::flv();
        vod.live["channel"] = testing_media::flv();
        vod.callsClient = true;
        vod.methods.on("add", [](const rtmp::Arguments& arguments) {
            return Value(arguments.at(0).toNumber() + arguments.at(1).toNumber());
        });
        server.application("live");
    }

    void connect(rtmp::Connection& connection, const QString& application = "vod")
    {
        connection.connect(server.url(application));
        ASSERT_EVENTUALLY(connection.isConnected());
    }

    demo::MediaServer server;
};

} // namespace

TEST_F(Conversation, ConnectsWithArgumentsAndCallsBothWays)
{
    QSignalSpy connected(&server, &demo::MediaServer::clientConnected);
    std::map<QString, Value> answers;
    QObject::connect(&server, &demo::MediaServer::clientAnswered,
                     [&](const QString& method, const Value& answer) { answers[method] = answer; });

    rtmp::Connection connection;
    Notices notices(&connection);
    bool bandwidthDone = false;
    connection.client().on("getMobileId", [](const rtmp::Arguments&) { return Value("mobile-7"); });
    connection.client().on("onBWDone", [&](const rtmp::Arguments&) { bandwidthDone = true; });
    const rtmp::Arguments arguments{"mobile-7", "com.example", "guest", "12", 22.5, 114.25};
    connection.connect(server.url("vod"), arguments);

    ASSERT_EVENTUALLY(answers.size() == 2);
    EXPECT_EQ(notices.codes, QStringList{"NetConnection.Connect.Success"});
    ASSERT_EQ(connected.size(), 1);
    EXPECT_EQ(connected[0][0].toString(), "vod");
    EXPECT_EQ(connected[0][1].value<rtmp::Arguments>(), arguments);
    EXPECT_TRUE(bandwidthDone);
    EXPECT_EQ(answers["getMobileId"], Value("mobile-7"));
    // Not registered, so the server hears an error.
    EXPECT_EQ(answers["getPlayingInfo"]["code"].toString(), "NetConnection.Call.Failed");

    std::optional<double> sum;
    QString failure;
    connection.call("add", {.result = [&](const Value& result) { sum = result.toNumber(); }}, 2.0, 3.0);
    connection.call("missing", {.status = [&](const Value& info) { failure = info["code"].toString(); }});
    ASSERT_EVENTUALLY(sum && !failure.isEmpty());
    EXPECT_EQ(*sum, 5);
    EXPECT_EQ(failure, "NetConnection.Call.Failed");

    connection.close();
    EXPECT_EQ(notices.codes.last(), "NetConnection.Connect.Closed");
    EXPECT_FALSE(connection.isConnected());
}

TEST_F(Conversation, ReportsWhyAConnectionCouldNotBeMade)
{
    QTcpServer closedPort;
    ASSERT_TRUE(closedPort.listen(QHostAddress::LocalHost, 0));
    const quint16 freePort = closedPort.serverPort();
    closedPort.close();

    const std::pair<QString, QString> cases[] = {
        {server.url("nothing"), "NetConnection.Connect.InvalidApp"},
        {QString("rtmp://127.0.0.1:%1/vod").arg(freePort), "NetConnection.Connect.Failed"},
        {"http://127.0.0.1/vod", "NetConnection.Connect.Failed"},
        {"rtmp://127.0.0.1", "NetConnection.Connect.Failed"},
    };
    for (const auto& [url, code] : cases) {
        rtmp::Connection connection;
        Notices notices(&connection);
        connection.connect(url);
        EXPECT_EVENTUALLY(!notices.codes.empty()) << url.toStdString();
        support::processEvents();
        EXPECT_EQ(notices.codes, QStringList{code}) << url.toStdString();
    }
}

TEST_F(Conversation, PlaysTwoStreamsOnOneConnectionAndSteersTheRecording)
{
    rtmp::Connection connection;
    connect(connection);
    rtmp::Stream recording(&connection), channel(&connection), missing(&connection);
    Notices recordingNotices(&recording), channelNotices(&channel), missingNotices(&missing);
    Received recorded(&recording), live(&channel);
    Value metadata;
    recording.onData("onMetaData", [&](const rtmp::Arguments& arguments) { metadata = arguments.at(0); });

    recording.play("clip", 0);
    channel.play("channel");
    missing.play("nothing");
    ASSERT_EVENTUALLY(recorded.count(MediaKind::Video) > 10 && live.count(MediaKind::Video) > 10 &&
                      live.count(MediaKind::Audio) > 10 && missingNotices.has("NetStream.Play.StreamNotFound"));
    EXPECT_NE(recording.id(), channel.id());
    EXPECT_THAT(recordingNotices.codes, testing::ElementsAre("NetStream.Play.Reset", "NetStream.Play.Start"));
    EXPECT_DOUBLE_EQ(metadata["width"].toNumber(), 320);
    EXPECT_GT(recording.bytesPerSecond(), 0);

    recording.pause();
    ASSERT_EVENTUALLY(recordingNotices.has("NetStream.Pause.Notify"));
    recording.resume();
    ASSERT_EVENTUALLY(recordingNotices.has("NetStream.Unpause.Notify"));

    recording.seek(2);
    ASSERT_EVENTUALLY(recordingNotices.has("NetStream.Seek.Notify"));
    ASSERT_EVENTUALLY(recordingNotices.has("NetStream.Play.Stop"));
    const auto* afterSeek = recorded.videoAfter("NetStream.Seek.Notify");
    ASSERT_TRUE(afterSeek);
    EXPECT_TRUE(Received::isKeyFrame(*afterSeek));
    EXPECT_GE(afterSeek->timestamp, 1500u);
    EXPECT_LE(afterSeek->timestamp, 2000u);

    // The channel goes on after the recording has ended, with times that only grow.
    const size_t liveSoFar = live.frames.size();
    ASSERT_EVENTUALLY(live.frames.size() > liveSoFar + 20);
    EXPECT_EQ(recordingNotices.count("NetStream.Play.Stop"), 1);
    EXPECT_FALSE(channelNotices.has("NetStream.Play.Stop"));
}

TEST_F(Conversation, RelaysWhatOneClientPublishesToAnother)
{
    rtmp::Connection publisherLine, playerLine;
    connect(publisherLine, "live");
    connect(playerLine, "live");
    rtmp::Stream publisher(&publisherLine), taken(&publisherLine);
    Notices published(&publisher), refused(&taken);
    publisher.publish("camera");
    ASSERT_EVENTUALLY(published.has("NetStream.Publish.Start"));
    taken.publish("camera");
    ASSERT_EVENTUALLY(refused.has("NetStream.Publish.BadName"));

    rtmp::Stream player(&playerLine);
    Received received(&player);
    Value metadata;
    player.onData("onMetaData", [&](const rtmp::Arguments& arguments) { metadata = arguments.at(0); });
    player.play("camera", -1);

    const auto file = demo::FlvFile::load(testing_media::flv());
    ASSERT_TRUE(file);
    publisher.sendData("onMetaData", {Value::ecmaArray({{"width", 320.0}})});
    for (const auto& tag : file->headers())
        if (tag.isAudio() || tag.isVideo())
            std::invoke(tag.isAudio() ? &rtmp::Stream::sendAudio : &rtmp::Stream::sendVideo, publisher, 0, tag.body);
    // Give the player's play time to arrive before the frames.
    ASSERT_EVENTUALLY(!metadata.isUndefined());
    for (const auto& tag : file->tags())
        if (tag.isAudio() || tag.isVideo())
            std::invoke(tag.isAudio() ? &rtmp::Stream::sendAudio : &rtmp::Stream::sendVideo, publisher, tag.timestamp,
                        tag.body);

    ASSERT_EVENTUALLY(received.count(MediaKind::Video) >= 50 && received.count(MediaKind::Audio) >= 50);
    const auto firstVideo = std::ranges::find(received.frames, MediaKind::Video, &Received::Frame::kind);
    EXPECT_TRUE(Received::isKeyFrame(*firstVideo));
    EXPECT_DOUBLE_EQ(metadata["width"].toNumber(), 320);
}

TEST_F(Conversation, AStreamOutlivesItsSink)
{
    rtmp::Connection connection;
    connect(connection);
    rtmp::Stream stream(&connection);
    {
        FakeSink sink;
        stream.setSink(&sink);
        stream.play("clip", 0);
        ASSERT_EVENTUALLY(!sink.pushed.empty());
    }
    // What comes after the sink has gone goes nowhere; the stream's end touches nothing freed.
    support::processEvents();
    stream.pause();
    stream.close();
}

TEST_F(Conversation, StreamRaisesNoticesFromItsSinkAndEndsOnceWhenPlayedOut)
{
    rtmp::Connection connection;
    connect(connection);
    FakeSink sink;
    rtmp::Stream stream(&connection);
    stream.setBufferTime(1);
    stream.setSink(&sink);
    Notices notices(&stream);
    EXPECT_EQ(sink.bufferTime, 1s);

    stream.play("clip", 0);
    ASSERT_EVENTUALLY(sink.pushed.size() > 10);
    sink.full();
    sink.empty();
    sink.empty(); // not full again since
    sink.resized({320, 180});
    EXPECT_THAT(notices.codes, testing::ElementsAre("NetStream.Play.Reset", "NetStream.Play.Start",
                                                    "NetStream.Buffer.Full", "NetStream.Play.InsufficientBW",
                                                    "NetStream.Buffer.Empty", "NetStream.Video.DimensionChange"));
    EXPECT_EQ(notices.infos.back()["width"].toNumber(), 320);

    stream.pause();
    EXPECT_TRUE(sink.paused);
    sink.full();
    sink.empty(); // dry while paused is no bandwidth problem
    EXPECT_EQ(notices.count("NetStream.Play.InsufficientBW"), 1);
    stream.resume();
    EXPECT_FALSE(sink.paused);

    // The server's end comes while the sink still holds two seconds: the stop waits for them to play.
    sink.buffered = 2s;
    stream.seek(2.5);
    EXPECT_EQ(sink.flushes, 3); // the play, the resume's seek back to where the recording paused, and the seek
    ASSERT_EVENTUALLY(sink.ended);
    EXPECT_FALSE(notices.has("NetStream.Play.Stop"));

    sink.buffered = 0ms;
    sink.playedOut();
    sink.playedOut();
    sink.empty();
    EXPECT_EQ(notices.count("NetStream.Play.Stop"), 1);
    EXPECT_EQ(notices.codes.last(), "NetStream.Play.Stop");
}

TEST_F(Conversation, ThrottleHoldsEachLineToItsRate)
{
    constexpr qint64 rate = 20000;
    server.setThrottle(rate);
    rtmp::Connection connection;
    connect(connection);
    rtmp::Stream stream(&connection);
    Received received(&stream);
    QElapsedTimer clock;
    clock.start();
    stream.play("channel");
    ASSERT_EVENTUALLY(connection.bytesReceived() > 3 * rate);
    EXPECT_GT(stream.bytesPerSecond(), 0);
    // A busy machine can only make the line slower, so only the lower bound is checked: three seconds' worth of
    // bytes, less the half second of backlog that the server allows, cannot arrive in under two seconds.
    EXPECT_GE(clock.elapsed(), 2000);
}

TEST_F(Conversation, FfprobeReadsALiveChannelFromTheServer)
{
    testing_media::Child ffprobe;
    ffprobe.start("ffprobe",
                  {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", server.url("vod/channel")});
    ASSERT_EVENTUALLY(!ffprobe.running());
    const QString output = ffprobe.output();
    EXPECT_EQ(ffprobe.process().exitCode(), 0) << output.toStdString();
    QStringList codecs = output.split('\n', Qt::SkipEmptyParts);
    codecs.sort();
    EXPECT_EQ(codecs, (QStringList{"aac", "h264"})) << output.toStdString();
}
