#include "platform/capture/Publisher.h"
#include "platform/capture/media/CaptureMedia.h"
#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"
#include "support/ManualClock.h"
#include "support/Testing.h"
#include "support/nginx/Nginx.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// Each flash of the picture comes with a beep of the sound, at the same moment of the test clock.
constexpr qint64 FlashEveryMs = 2000;
constexpr qint64 FlashMs = 200;

bool flashing(double ms)
{
    return std::fmod(ms, FlashEveryMs) < FlashMs;
}

/// A camera that shows black, and white while it flashes, 25 times a second.
class FlashingCamera : public capture::Camera {
public:
    FlashingCamera() : Camera("flashing")
    {
        setMode({160, 120}, 25);
        QObject::connect(&timer_, &base::Timer::ticked, this, [this] {
            const double now = double(base::Clock::current().elapsed().count());
            QImage picture(requestedSize(), QImage::Format_RGB32);
            picture.fill(flashing(now) ? Qt::white : Qt::black);
            deliver(picture);
        });
        timer_.start(40ms);
    }
    QSize size() const override { return requestedSize(); }

protected:
    void applyMode() override {}

private:
    base::Timer timer_;
};

/// A microphone that hears a tone while the camera flashes. Its clock runs `drift` fast against the camera's, and
/// it gives nothing for a while when told to skip.
class BeepingMicrophone : public capture::Microphone {
public:
    explicit BeepingMicrophone(double drift) : Microphone("beeping"), drift_(drift)
    {
        setRate(8000);
        QObject::connect(&timer_, &base::Timer::ticked, this, &BeepingMicrophone::tick);
        timer_.start(20ms);
    }

    /// The sound between these times of the clock is lost.
    base::Milliseconds skipFrom{-1}, skipTo{-1};

protected:
    void applyRate() override {}

private:
    void tick()
    {
        const base::Milliseconds now = base::Clock::current().elapsed();
        const base::Milliseconds from = std::exchange(last_, now);
        owed_ += double((now - from).count()) * rate() * (1 + drift_) / 1000;
        const int count = int(owed_);
        owed_ -= count;
        if (now > skipFrom && from < skipTo)
            return;
        QByteArray samples(count * 2, Qt::Uninitialized);
        auto* out = reinterpret_cast<qint16*>(samples.data());
        const double span = double((now - from).count());
        for (int i = 0; i < count; ++i) {
            const double at = double(from.count()) + span * i / count;
            out[i] = flashing(at) ? qint16(12000 * std::sin(2 * M_PI * 1000 * at / 1000)) : 0;
        }
        deliver(samples, from);
    }

    double drift_;
    base::Timer timer_;
    base::Milliseconds last_{};
    double owed_ = 0;
};

/// The times, in seconds, at which a measure of ffmpeg's filter `filter` on `file` rises above `above`.
std::vector<double> onsets(const QString& filter, const QString& file, const QString& measure, double above)
{
    bool ok = false;
    const QByteArray table = capturetest::run("ffprobe",
                                              {"-v", "error", "-f", "lavfi", "-i", filter.arg(file), "-show_entries",
                                               "frame=pts_time:frame_tags=" + measure, "-of", "csv=p=0"},
                                              &ok);
    EXPECT_TRUE(ok) << table.toStdString();
    std::vector<double> times;
    bool was = true; // the stream's very first moment is no onset
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> cells = line.split(',');
        if (cells.size() != 2)
            continue;
        const bool is = cells[1] != "-inf" && cells[1].toDouble() > above;
        if (is && !was)
            times.push_back(cells[0].toDouble());
        was = is;
    }
    return times;
}

// ffmpeg, reading what nginx relays, judges: after the microphone has skipped half a second, and with its clock
// running apart from the camera's, sound and picture stay within 45 ms of each other for five minutes.
TEST(SoundInStep, SoundKeepsToThePictureAfterASkipAndOverFiveMinutes)
{
    support::Nginx nginx;
    const QString failure = nginx.start("        application live { live on; }");
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    support::ManualClock clock;
    rtmp::Connection connection;
    connection.setSilenceLimit(24h); // the test clock runs far ahead of the line's
    connection.connect(nginx.url("live"));
    ASSERT_EVENTUALLY(connection.isConnected());
    rtmp::Stream stream(&connection);
    bool started = false;
    QObject::connect(&stream, &rtmp::Stream::status, [&](const rtmp::amf::Value& info) {
        started = started || info["code"].toString() == "NetStream.Publish.Start";
    });
    stream.publish("sync");
    ASSERT_EVENTUALLY(started);

    // nginx keeps a player's connection open after the publisher has gone: the judge ends when the line is quiet.
    QProcess judge;
    judge.setProcessChannelMode(QProcess::MergedChannels);
    const QString received = nginx.path("received.flv");
    judge.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-rw_timeout", "3000000", "-i",
                           nginx.url("live") + "/sync", "-c", "copy", "-y", received});
    ASSERT_TRUE(judge.waitForStarted());
    ASSERT_EVENTUALLY(nginx.errorLog().contains("play: name='sync'")) << judge.readAll().toStdString();

    FlashingCamera camera;
    BeepingMicrophone microphone(0.001); // 300 ms in five minutes
    microphone.skipFrom = 10'600ms;
    microphone.skipTo = 11'100ms;
    capture::Publisher publisher(stream);
    publisher.attachCamera(&camera);
    publisher.attachMicrophone(&microphone);
    // The last flash has a second after it, for its beep to arrive.
    const base::Milliseconds length = 5min + 1s;
    while (clock.elapsed() < length) {
        clock.advance(10ms);
        QCoreApplication::processEvents();
        // At the line's pace, so that nothing is left out on the way.
        while (stream.bytesWaiting() > 16 * 1024)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (clock.elapsed().count() % 1000 == 0)
            QTest::qWait(10);
    }
    EXPECT_EQ(publisher.counters().picturesDropped, 0);
    EXPECT_EQ(publisher.counters().soundDropped, 0);
    stream.close();
    connection.close();
    if (!judge.waitForFinished(60'000))
        judge.kill();
    ASSERT_EQ(judge.exitCode(), 0) << judge.readAll().toStdString();

    const std::vector<double> flashes = onsets("movie=%1,signalstats", received, "lavfi.signalstats.YAVG", 128);
    // Sound in runs of 10 ms.
    const std::vector<double> beeps = onsets("amovie=%1,asetnsamples=n=441:p=0,astats=metadata=1:reset=1", received,
                                             "lavfi.astats.Overall.RMS_level", -30);
    const size_t expected = size_t(length.count() / FlashEveryMs);
    ASSERT_GE(flashes.size(), expected - 2);
    ASSERT_GE(beeps.size(), expected - 2);
    // Each flash with the beep nearest to it; the sound after the picture is positive.
    double worst = 0;
    size_t worstAt = 0;
    for (size_t i = 0; i < flashes.size(); ++i) {
        const double nearest = *std::min_element(beeps.begin(), beeps.end(), [&](double a, double b) {
            return std::abs(a - flashes[i]) < std::abs(b - flashes[i]);
        });
        if (std::abs(nearest - flashes[i]) > std::abs(worst)) {
            worst = nearest - flashes[i];
            worstAt = i;
        }
    }
    EXPECT_LE(std::abs(worst) * 1000, 45)
        << "sound after picture " << worst * 1000 << " ms at the flash of " << flashes[worstAt] << " s";
}

} // namespace
