#include "SlowWatching.h"
#include "platform/capture/FileSource.h"
#include "platform/capture/Publisher.h"
#include "platform/capture/media/CaptureMedia.h"
#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"
#include "support/Testing.h"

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
        ASSERT_TRUE(folder.isValid());
        {
            QTcpServer probe;
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        QFile conf(folder.filePath("nginx.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(QStringLiteral(R"(load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;
daemon off;
master_process off;
worker_processes 1;
error_log %1/error.log info;
pid %1/nginx.pid;
events { worker_connections 64; }
rtmp {
    access_log %1/access.log;
    server {
        listen 127.0.0.1:%2;
        application live { live on; record all; record_path %1; record_unique off; }
    }
}
)")
                       .arg(folder.path())
                       .arg(port)
                       .toUtf8());
        conf.close();
        nginx.setProcessChannelMode(QProcess::MergedChannels);
        nginx.start("nginx", {"-p", folder.path(), "-e", folder.filePath("error.log"), "-c", conf.fileName()});
        QTcpSocket probe;
        const bool listening = support::eventually(
            [&] {
                if (nginx.state() == QProcess::NotRunning)
                    return true;
                probe.abort();
                probe.connectToHost(QHostAddress::LocalHost, port);
                return probe.waitForConnected(100);
            },
            20s);
        ASSERT_TRUE(listening && nginx.state() != QProcess::NotRunning) << nginx.readAll().toStdString();

        qputenv("ZELVO_CAMERA", capturetest::cameraFile().toLocal8Bit());
        qputenv("ZELVO_MICROPHONE", capturetest::microphoneFile().toLocal8Bit());
    }

    void TearDown() override
    {
        qunsetenv("ZELVO_CAMERA");
        qunsetenv("ZELVO_MICROPHONE");
        if (nginx.state() != QProcess::NotRunning) {
            nginx.kill(); // this child's own pid
            nginx.waitForFinished(5000);
        }
    }

    /// Publishes "cam" for `span` of real time, running `midway` half-way, then closes and gives the recording.
    QString publish(capture::Camera& camera, capture::Microphone* microphone, base::Milliseconds span,
                    const std::function<void()>& midway = {})
    {
        rtmp::Connection connection;
        connection.connect(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port));
        EXPECT_EVENTUALLY(connection.isConnected());
        rtmp::Stream stream(&connection);
        bool started = false;
        QObject::connect(&stream, &rtmp::Stream::status, [&](const rtmp::amf::Value& info) {
            started = started || info["code"].toString() == "NetStream.Publish.Start";
        });
        stream.publish("cam");
        EXPECT_EVENTUALLY(started);
        capture::Publisher publisher(stream);
        publisher.attachCamera(&camera);
        publisher.attachMicrophone(microphone);
        QTest::qWait(int(base::Milliseconds(span / 2).count()));
        if (midway)
            midway();
        QTest::qWait(int(base::Milliseconds(span / 2).count()));
        EXPECT_GT(publisher.counters().picturesSent, 0);
        stream.close();
        connection.close();
        const QString recording = folder.filePath("cam.flv");
        // nginx finishes the file when the publisher has gone.
        EXPECT_EVENTUALLY(QFileInfo(recording).size() > 0);
        QTest::qWait(int(base::Milliseconds(300ms).count()));
        return recording;
    }

    static QJsonObject probe(const QString& file, const QStringList& what)
    {
        bool ok = false;
        const QByteArray output = run("ffprobe", QStringList{"-v", "error", "-of", "json"} + what << file, &ok);
        EXPECT_TRUE(ok) << output.toStdString();
        return QJsonDocument::fromJson(output).object();
    }

    QTemporaryDir folder;
    quint16 port = 0;
    QProcess nginx;
};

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
    ASSERT_GE(keys.size(), 2u);
    for (size_t i = 1; i < keys.size(); ++i)
        EXPECT_EQ(keys[i] - keys[i - 1], mode.keyFrames) << "between key frames " << i - 1 << " and " << i;
    const double first = packets.first().toObject()["pts_time"].toString().toDouble();
    const double last = packets.last().toObject()["pts_time"].toString().toDouble();
    EXPECT_NEAR((packets.size() - 1) / (last - first), mode.fps, mode.fps * 0.15);

    // Audible: the tone is far above silence.
    bool ok = false;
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
    const QString recording = publish(*camera, nullptr, 4s, [&] {
        camera->setMode({160, 120}, 10);
        camera->setKeyFrameInterval(5);
    });
    const QJsonArray frames =
        probe(recording, {"-select_streams", "v", "-show_entries", "frame=width,key_frame"})["frames"].toArray();
    ASSERT_GT(frames.size(), 20);
    EXPECT_EQ(frames.first().toObject()["width"].toInt(), 320);
    EXPECT_EQ(frames.last().toObject()["width"].toInt(), 160);
    int trailingKeys = 0;
    for (qsizetype i = frames.size() - 10; i < frames.size(); ++i)
        trailingKeys += frames[i].toObject()["key_frame"].toInt();
    EXPECT_GE(trailingKeys, 2); // every fifth picture now
}

TEST_F(NginxPublish, RateAndQualityChangeWhileLiveOnTheSameStream)
{
    auto camera = capture::Devices::openCamera("0");
    ASSERT_TRUE(camera);
    camera->setMode({320, 240}, 15);
    camera->setQuality(0, 90);
    const QString recording = publish(*camera, nullptr, 6s, [&] {
        camera->setMode({320, 240}, 5);
        camera->setQuality(0, 10);
    });
    const QJsonArray packets =
        probe(recording, {"-select_streams", "v", "-show_entries", "packet=pts_time,size,flags"})["packets"].toArray();
    ASSERT_GT(packets.size(), 30);
    // The rate and the mean size of the pictures between key frames, in each half of the recording.
    const double middle = packets.last().toObject()["pts_time"].toString().toDouble() / 2;
    struct Half {
        int pictures = 0;
        double first = -1, last = 0;
        qint64 bytes = 0;
        int between = 0;
    } halves[2];
    for (const auto& entry : packets) {
        const QJsonObject packet = entry.toObject();
        const double time = packet["pts_time"].toString().toDouble();
        // A second around the change is left out: the encoder starts afresh there.
        if (std::abs(time - middle) < 0.5)
            continue;
        Half& half = halves[time < middle ? 0 : 1];
        ++half.pictures;
        half.first = half.first < 0 ? time : half.first;
        half.last = time;
        if (!packet["flags"].toString().startsWith('K')) {
            half.bytes += packet["size"].toString().toLongLong();
            ++half.between;
        }
    }
    for (const Half& half : halves)
        ASSERT_GT(half.between, 3);
    EXPECT_NEAR((halves[0].pictures - 1) / (halves[0].last - halves[0].first), 15, 15 * 0.2);
    EXPECT_NEAR((halves[1].pictures - 1) / (halves[1].last - halves[1].first), 5, 5 * 0.2);
    // A third of the rate, yet each picture far smaller: the quality took effect.
    EXPECT_LT(double(halves[1].bytes) / halves[1].between, 0.5 * double(halves[0].bytes) / halves[0].between);
}

TEST_F(NginxPublish, SilencedMicrophoneSendsSilence)
{
    auto camera = capture::Devices::openCamera("0");
    auto microphone = capture::Devices::openMicrophone();
    ASSERT_TRUE(camera && microphone);
    microphone->setGain(0);
    const QString recording = publish(*camera, microphone.get(), 2s);
    bool ok = false;
    const QString volume = QString::fromUtf8(
        run("ffmpeg", {"-hide_banner", "-i", recording, "-vn", "-af", "volumedetect", "-f", "null", "-"}, &ok));
    const QRegularExpressionMatch mean = QRegularExpression("mean_volume: (-?[0-9.inf]+) dB").match(volume);
    ASSERT_TRUE(mean.hasMatch()) << volume.toStdString();
    EXPECT_TRUE(mean.captured(1) == "-inf" || mean.captured(1).toDouble() < -80) << mean.captured(1).toStdString();
}

} // namespace

namespace {

// nginx relays a publisher behind a slow line to a player behind it too: the picture stalls and goes on, and the
// stream does not end.
TEST_F(NginxPublish, AWatchingPlayerStallsAndRecoversBehindASlowLine)
{
    const capturetest::SlowWatch watch = capturetest::watchBehindSlowLine(port, 48 * 1024, 12, true, true);
    const std::string seen = watch.notices.join(' ').toStdString();
    EXPECT_GT(watch.published.picturesDropped, 0) << seen;
    EXPECT_FALSE(watch.notices.contains("NetStream.Play.Stop")) << seen;
    ASSERT_EQ(watch.shownBySecond.size(), 12u);
    EXPECT_GT(watch.shownBySecond[11] - watch.shownBySecond[5], 5) << seen;
}

} // namespace
