#include "support/nginx/Nginx.h"
#include "Listening.h"
#include "TestMedia.h"
#include "demo/media/FlvFile.h"
#include "support/Testing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

using rtmp::MediaKind;
using testing_media::Child;
using testing_media::FakeSink;
using testing_media::Notices;
using testing_media::Received;

namespace {

/// nginx with its RTMP module, on a free loopback port, in a folder of its own.
class Nginx : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(nginx.path("vod")));
        ASSERT_TRUE(QFile::copy(testing_media::flv(), nginx.path("vod/clip.flv")));
        const QString failure = nginx.start(R"(        chunk_size 4096;
        application live { live on; }
        application vod { play %1/vod; })");
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    QString errorLog() const { return nginx.errorLog(); }

    QString url(const QString& application) const { return nginx.url(application); }

    void connect(rtmp::Connection& connection, const QString& application)
    {
        connection.connect(url(application));
        ASSERT_EVENTUALLY(connection.isConnected()) << errorLog().toStdString();
    }

    static bool rising(const Received& received, MediaKind kind)
    {
        std::optional<quint32> last;
        for (const auto& frame : received.frames) {
            if (frame.kind != kind)
                continue;
            if (last && frame.timestamp < *last)
                return false;
            last = frame.timestamp;
        }
        return last.has_value();
    }

    support::Nginx nginx;
};

/// Sends an FLV file's tags on a published stream as fast as they would play, over and over.
class Publishing {
public:
    Publishing(rtmp::Stream& stream, const demo::FlvFile& file) : stream_(stream), file_(file)
    {
        for (const auto& tag : file_.headers())
            send(tag, 0);
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { pace(); });
        timer_.start(10);
    }

private:
    void send(const demo::FlvFile::Tag& tag, quint32 time)
    {
        if (tag.isAudio())
            stream_.sendAudio(time, tag.body);
        else if (tag.isVideo())
            stream_.sendVideo(time, tag.body);
        else
            stream_.sendData("onMetaData", {rtmp::amf::Value::ecmaArray({{"width", 320.0}, {"height", 180.0}})}, time);
    }

    void pace()
    {
        while (true) {
            const auto& tag = file_.tags()[next_];
            const quint32 time = tag.timestamp + offset_;
            if (time > quint32(clock_.elapsed()) + 200)
                return;
            send(tag, time);
            if (++next_ == file_.tags().size()) {
                next_ = 0;
                offset_ += file_.duration();
            }
        }
    }

    rtmp::Stream& stream_;
    const demo::FlvFile& file_;
    QElapsedTimer clock_;
    QTimer timer_;
    size_t next_ = 0;
    quint32 offset_ = 0;
};

} // namespace

TEST_F(Nginx, PlaysALiveStreamThatFfmpegPublishes)
{
    rtmp::Connection connection;
    connect(connection, "live");
    rtmp::Stream stream(&connection);
    Notices notices(&stream);
    Received received(&stream);
    rtmp::amf::Value metadata;
    stream.onData("onMetaData", [&](const rtmp::Arguments& arguments) { metadata = arguments.at(0); });
    stream.setBufferTime(1);
    stream.play("x", -1);

    Child ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-re", "-stream_loop", "-1", "-i", testing_media::flv(), "-c", "copy", "-f",
                            "flv", url("live/x")});
    ASSERT_EVENTUALLY(received.count(MediaKind::Video) >= 50 && received.count(MediaKind::Audio) >= 50)
        << ffmpeg.output().toStdString() << errorLog().toStdString();

    EXPECT_TRUE(notices.has("NetStream.Play.Start"));
    EXPECT_DOUBLE_EQ(metadata["width"].toNumber(), 320);
    EXPECT_TRUE(rising(received, MediaKind::Video));
    EXPECT_TRUE(rising(received, MediaKind::Audio));
    const auto firstVideo = std::ranges::find(received.frames, MediaKind::Video, &Received::Frame::kind);
    EXPECT_TRUE(Received::isKeyFrame(*firstVideo));
    const auto span = received.frames.back().timestamp - received.frames.front().timestamp;
    EXPECT_GT(span, 1000u);
    EXPECT_LT(span, 30000u);
}

TEST_F(Nginx, PlaysPausesSeeksAndEndsARecordingOnce)
{
    rtmp::Connection connection;
    connect(connection, "vod");
    auto stream = std::make_unique<rtmp::Stream>(&connection);
    Notices notices(stream.get());
    Received received(stream.get());
    stream->play("clip.flv", 0);
    ASSERT_EVENTUALLY(received.count(MediaKind::Video) > 10) << errorLog().toStdString();

    // The only id nginx gives is taken.
    rtmp::Stream beside(&connection);
    Notices besideNotices(&beside);
    beside.play("clip.flv", 0);
    ASSERT_EVENTUALLY(besideNotices.has("NetStream.Play.StreamNotFound"));

    stream->pause();
    ASSERT_EVENTUALLY(notices.has("NetStream.Pause.Notify"));
    stream->resume();
    ASSERT_EVENTUALLY(notices.has("NetStream.Unpause.Notify"));
    stream->seek(2);
    ASSERT_EVENTUALLY(notices.has("NetStream.Seek.Notify"));
    ASSERT_EVENTUALLY(notices.has("NetStream.Play.Stop"));
    const auto* afterSeek = received.videoAfter("NetStream.Seek.Notify");
    ASSERT_TRUE(afterSeek);
    // nginx goes on from the key frame after the time asked for; they come every 480 ms.
    EXPECT_TRUE(Received::isKeyFrame(*afterSeek));
    EXPECT_GE(afterSeek->timestamp, 2000u);
    EXPECT_LE(afterSeek->timestamp, 2500u);

    // The next stream gets the same id, and the stop that nginx sends after the close is not its own.
    stream.reset();
    rtmp::Stream next(&connection);
    Notices nextNotices(&next);
    Received nextReceived(&next);
    next.play("clip.flv", 0);
    // nginx answers in order, so a stale stop would have come before these frames.
    ASSERT_EVENTUALLY(nextReceived.count(MediaKind::Video) > 10);
    EXPECT_EQ(notices.count("NetStream.Play.Stop"), 1);
    EXPECT_FALSE(nextNotices.has("NetStream.Play.Stop")) << nextNotices.codes.join(' ').toStdString();
}

TEST_F(Nginx, TakesWhatOurClientPublishes)
{
    rtmp::Connection connection;
    connect(connection, "live");
    rtmp::Stream stream(&connection);
    Notices notices(&stream);
    stream.publish("up");
    ASSERT_EVENTUALLY(notices.has("NetStream.Publish.Start")) << errorLog().toStdString();
    const auto file = demo::FlvFile::load(testing_media::flv());
    ASSERT_TRUE(file);
    Publishing publishing(stream, *file);

    Child ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type,codec_name,width,height", "-of",
                              "json", url("live/up")});
    ASSERT_EVENTUALLY(!ffprobe.running()) << errorLog().toStdString();
    const QString output = ffprobe.output();
    ASSERT_EQ(ffprobe.process().exitCode(), 0) << output.toStdString();
    QStringList found;
    for (const auto& entry : QJsonDocument::fromJson(output.toUtf8())["streams"].toArray()) {
        const QJsonObject description = entry.toObject();
        found << description["codec_name"].toString();
        if (description["codec_type"] == "video") {
            EXPECT_EQ(description["width"].toInt(), 320);
        }
    }
    found.sort();
    EXPECT_EQ(found, (QStringList{"aac", "h264"})) << output.toStdString();
}

TEST_F(Nginx, ReportsAnUnknownApplicationAsInvalid)
{
    rtmp::Connection connection;
    Notices notices(&connection);
    connection.connect(url("nothing"));
    ASSERT_EVENTUALLY(!notices.codes.empty());
    EXPECT_EQ(notices.codes, QStringList{"NetConnection.Connect.InvalidApp"});
}

TEST_F(Nginx, AnswersThePingThatKeepsAnIdleLineOpen)
{
    support::ManualClock clock;
    rtmp::Connection connection;
    connection.setSilenceLimit(10s);
    connect(connection, "vod");
    const auto heard = connection.bytesReceived();
    clock.advance(6s);
    ASSERT_EVENTUALLY(connection.bytesReceived() > heard);
    clock.advance(6s);
    EXPECT_TRUE(connection.isConnected());
}

TEST_F(Nginx, HoldsARecordingsEarlyStopUntilTheSinkHasPlayedItOut)
{
    rtmp::Connection connection;
    connect(connection, "vod");
    FakeSink sink;
    sink.buffered = 2s;
    rtmp::Stream stream(&connection);
    stream.setSink(&sink);
    stream.setBufferTime(1);
    Notices notices(&stream);
    stream.play("clip.flv", 0);

    // nginx says the end while the sink still holds two seconds of it.
    ASSERT_EVENTUALLY(sink.ended) << errorLog().toStdString();
    EXPECT_FALSE(notices.has("NetStream.Play.Stop"));

    sink.buffered = 0ms;
    sink.playedOut();
    sink.playedOut();
    EXPECT_EQ(notices.count("NetStream.Play.Stop"), 1);
}
