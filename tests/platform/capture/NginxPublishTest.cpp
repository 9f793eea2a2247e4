/*
 * Publishes camera and microphone files over RTMP to a real nginx, then judges the recording with
 * ffprobe and ffmpeg instead of the project's own code. The fixture starts the server and names
 * the input files through environment variables, which have to be set before a test opens its
 * devices. Each test configures its devices and hands them to publish(), which runs in real time
 * and returns the path of the finished recording. The tests then read stream properties, packets,
 * frames or loudness from that file.
 */
#include "platform/capture/FileSource.h"
#include "platform/capture/Publisher.h"
#include "platform/capture/media/CaptureMedia.h"
#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"
#include "support/Testing.h"
#include "support/nginx/Nginx.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using capturetest::run;

namespace {

/// nginx with its RTMP module on a free loopback port, recording what is published into its folder.
class NginxPublish : public testing::Test {
protected:
    void SetUp() override
    {
        // With record_unique off the file is named after the stream alone, which is why publish()
        // can look for cam.flv.
        const QString failure =
            nginx.start("        application live { live on; record all; record_path %1; record_unique off; }");
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

        qputenv("ZELVO_CAMERA", capturetest::cameraFile().toLocal8Bit());
        qputenv("ZELVO_MICROPHONE", capturetest::microphoneFile().toLocal8Bit());
    }

    // The variables belong to the whole process, so they are cleared lest a later test open these
    // files as its devices.
    void TearDown() override
    {
        qunsetenv("ZELVO_CAMERA");
        qunsetenv("ZELVO_MICROPHONE");
    }

    /// Publishes "cam" for `span` of real time, running `midway` half-way, then closes and gives the recording.
    QString publish(capture::Camera& camera, capture::Microphone* microphone, base::Milliseconds span,
                    const std::function<void()>& midway = {})
    {
        // Connection, stream and publisher are declared in the order they depend on each other, so
        // they are destroyed in reverse and none outlives what it refers to.
        rtmp::Connection connection;
        connection.connect(nginx.url("live"));
        EXPECT_EVENTUALLY(connection.isConnected());
        rtmp::Stream stream(&connection);
        bool started = false;
        // Connected before publish() is called, so that the start notice cannot arrive unheard.
        QObject::connect(&stream, &rtmp::Stream::status, [&](const rtmp::amf::Value& info) {
            started = started || info["code"].toString() == "NetStream.Publish.Start";
        });
        stream.publish("cam");
        EXPECT_EVENTUALLY(started);
        capture::Publisher publisher(stream);
        publisher.attachCamera(&camera);
        publisher.attachMicrophone(microphone);
        // The wait runs the event loop, which lets timers and sockets work meanwhile; a span of 4
        // s puts `midway` at about 2 s.
        QTest::qWait(int(base::Milliseconds(span / 2).count()));
        if (midway)
            midway();
        QTest::qWait(int(base::Milliseconds(span / 2).count()));
        EXPECT_GT(publisher.counters().picturesSent, 0);
        stream.close();
        connection.close();
        const QString recording = nginx.path("cam.flv");
        // nginx finishes the file when the publisher has gone.
        EXPECT_EVENTUALLY(QFileInfo(recording).size() > 0);
        // A size above zero shows only that writing has begun, so the tail of the file gets a
        // little longer to arrive.
        QTest::qWait(int(base::Milliseconds(300ms).count()));
        return recording;
    }

    // Runs ffprobe with JSON output; `what` selects the sections, and the caller picks its array
    // out of the returned object. Only errors are logged, so that no banner mixes with the JSON.
    static QJsonObject probe(const QString& file, const QStringList& what)
    {
        bool ok = false;
        const QByteArray output = run("ffprobe", QStringList{"-v", "error", "-of", "json"} + what << file, &ok);
        EXPECT_TRUE(ok) << output.toStdString();
        return QJsonDocument::fromJson(output).object();
    }

    support::Nginx nginx;
};

// `keyFrames` is the distance from one key frame to the next, counted in pictures and not in time.
struct Mode {
    QSize size;
    double fps;
    int keyFrames;
};

class NginxModes : public NginxPublish, public testing::WithParamInterface<Mode> {};

TEST_P(NginxModes, RecordingHasTheChosenSizeRateKeyFramesAndSound)
{
    const Mode mode = GetParam();
    auto camera = capture::Devices::openCamera("0");
    auto microphone = capture::Devices::openMicrophone();
    ASSERT_TRUE(camera && microphone);
    camera->setMode(mode.size, mode.fps);
    camera->setQuality(0, 80);
    camera->setKeyFrameInterval(mode.keyFrames);
    const QString recording = publish(*camera, microphone.get(), 4s);

    const QJsonArray streams = probe(recording, {"-show_streams"})["streams"].toArray();
    // Whatever is not video lands in `audio`, and the codec name checked below tells whether it
    // really is sound.
    std::optional<QJsonObject> video, audio;
    for (const auto& entry : streams) {
        const QJsonObject stream = entry.toObject();
        (stream["codec_type"] == "video" ? video : audio) = stream;
    }
    ASSERT_TRUE(video && audio);
    EXPECT_EQ((*video)["codec_name"].toString(), "h264");
    EXPECT_EQ((*video)["width"].toInt(), mode.size.width());
    EXPECT_EQ((*video)["height"].toInt(), mode.size.height());
    EXPECT_EQ((*audio)["codec_name"].toString(), "aac");

    // The rate and the key frames, from the packets themselves.
    const QJsonArray packets =
        probe(recording, {"-select_streams", "v", "-show_entries", "packet=pts_time,flags"})["packets"].toArray();
    ASSERT_GT(packets.size(), 10);
    std::vector<int> keys;
    for (int i = 0; i < packets.size(); ++i)
        if (packets[i].toObject()["flags"].toString().startsWith('K'))
            keys.push_back(i);
    // Two key frames are needed to measure one distance. The tightest case is 15 pictures a second
    // with a key frame every 30: 4 s give about 60 pictures, with key frames at 0 and 30.
    ASSERT_GE(keys.size(), 2u);
    for (size_t i = 1; i < keys.size(); ++i)
        EXPECT_EQ(keys[i] - keys[i - 1], mode.keyFrames) << "between key frames " << i - 1 << " and " << i;
    const double first = packets.first().toObject()["pts_time"].toString().toDouble();
    const double last = packets.last().toObject()["pts_time"].toString().toDouble();
    // N packets span N - 1 intervals, hence the subtraction. At 10 pictures a second the tolerance
    // accepts 8.5 to 11.5.
    EXPECT_NEAR((packets.size() - 1) / (last - first), mode.fps, mode.fps * 0.15);

    // Audible: the tone is far above silence.
    bool ok = false;
    // volumedetect reports through ffmpeg's log, so the log level is left at its default here,
    // unlike in probe().
    const QString volume = QString::fromUtf8(
        run("ffmpeg", {"-hide_banner", "-i", recording, "-vn", "-af", "volumedetect", "-f", "null", "-"}, &ok));
    ASSERT_TRUE(ok) << volume.toStdString();
    const QRegularExpressionMatch mean = QRegularExpression("mean_volume: (-?[0-9.]+) dB").match(volume);
    ASSERT_TRUE(mean.hasMatch()) << volume.toStdString();
    EXPECT_GT(mean.captured(1).toDouble(), -30.0);
}

INSTANTIATE_TEST_SUITE_P(Modes, NginxModes,
                         testing::Values(Mode{{320, 240}, 10, 15}, Mode{{640, 480}, 15, 30}, Mode{{160, 120}, 8, 4}));

TEST_F(NginxPublish, SizeAndKeyFramesChangeWhileLiveOnTheSameStream)
{
    auto camera = capture::Devices::openCamera("0");
    ASSERT_TRUE(camera);
    camera->setMode({320, 240}, 10);
    camera->setKeyFrameInterval(20);
    // Published without a microphone; size and key frame distance change half-way, with the stream
    // left open, so both sizes end up in one recording.
    const QString recording = publish(*camera, nullptr, 4s, [&] {
        camera->setMode({160, 120}, 10);
        camera->setKeyFrameInterval(5);
    });
    // Asks for decoded frames, not packets, since each frame carries its own width and so shows
    // the change within the stream.
    const QJsonArray frames =
        probe(recording, {"-select_streams", "v", "-show_entries", "frame=width,key_frame"})["frames"].toArray();
    ASSERT_GT(frames.size(), 20);
    EXPECT_EQ(frames.first().toObject()["width"].toInt(), 320);
    EXPECT_EQ(frames.last().toObject()["width"].toInt(), 160);
    int trailingKeys = 0;
    // With a key frame every 5 pictures, any 10 in a row hold two; at the earlier distance of 20
    // they would hold one at most.
    for (qsizetype i = frames.size() - 10; i < frames.size(); ++i)
        trailingKeys += frames[i].toObject()["key_frame"].toInt();
    EXPECT_GE(trailingKeys, 2); // every fifth picture now
}

TEST_F(NginxPublish, SilencedMicrophoneSendsSilence)
{
    auto camera = capture::Devices::openCamera("0");
    auto microphone = capture::Devices::openMicrophone();
    ASSERT_TRUE(camera && microphone);
    // Zero gain still sends a sound track: the loudness match below needs audio in the recording
    // to measure.
    microphone->setGain(0);
    const QString recording = publish(*camera, microphone.get(), 2s);
    bool ok = false;
    const QString volume = QString::fromUtf8(
        run("ffmpeg", {"-hide_banner", "-i", recording, "-vn", "-af", "volumedetect", "-f", "null", "-"}, &ok));
    // The pattern also admits the letters of "-inf", which stands for a mean of pure digital
    // silence; a finite mean passes only below -80 dB, leaving room for traces from the lossy
    // codec.
    const QRegularExpressionMatch mean = QRegularExpression("mean_volume: (-?[0-9.inf]+) dB").match(volume);
    ASSERT_TRUE(mean.hasMatch()) << volume.toStdString();
    EXPECT_TRUE(mean.captured(1) == "-inf" || mean.captured(1).toDouble() < -80) << mean.captured(1).toStdString();
}

} // namespace
