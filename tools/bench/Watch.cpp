/*
 * Plays one live stream in a window, with an optional muted second stream on its own connection,
 * and prints timings and picture counts to standard output. Each picture passes through three
 * stages that are counted apart: the stream's media signal, the playback's frameChanged and the
 * window's frameSwapped, so a loss shows up between two counts. One clock, restarted just before
 * connecting, times all of them and also the beeps taken from the sound server's monitor. The
 * results are gathered in local variables that the signal handlers capture by reference, so they
 * are valid only while the event loop at the end of the function runs.
 */
#include "bench/Watch.h"

#include "platform/av/Playback.h"
#include "platform/av/VideoSurface.h"
#include "platform/playback/PlaybackSink.h"
#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace bench {

namespace {

/// Pictures before this are the start's, not the steady run's.
constexpr qint64 SteadyFromMs = 3000;

// For example, 0x17 0x01 counts as a key frame, 0x17 0x00 is the AVC configuration and is refused,
// and 0x27 is refused by its frame type. The size check comes before the second byte is read, so a
// one-byte AVC payload gives false.
bool isKeyFrame(rtmp::MediaKind kind, const QByteArray& payload)
{
    // A key frame's tag starts with frame type 1; an AVC configuration (packet type 0) is not a picture.
    if (kind != rtmp::MediaKind::Video || payload.isEmpty() || quint8(payload[0]) >> 4 != 1)
        return false;
    return (quint8(payload[0]) & 0x0f) != 7 || (payload.size() > 1 && payload[1] == 1);
}

// Counts key frames and others alike: 0x17 0x01 and 0x27 0x01 pass. Frame type 5 carries a command
// instead of a picture, and an AVC packet of a type other than 1 holds no picture either.
bool isPicture(rtmp::MediaKind kind, const QByteArray& payload)
{
    if (kind != rtmp::MediaKind::Video || payload.size() < 2 || quint8(payload[0]) >> 4 == 5)
        return false;
    return (quint8(payload[0]) & 0x0f) != 7 || payload[1] == 1;
}

/// Times, on the watcher's clock, at which the sound server's default sink starts a beep after a silence: what its
/// monitor records, each sample placed back from the moment its block arrived.
class BeepListener {
public:
    // The clock is held by reference, so a restart by the owner also moves the zero of later
    // onsets. It must outlive the listener.
    BeepListener(QElapsedTimer& clock) : clock_(clock)
    {
        QObject::connect(&recorder_, &QProcess::readyReadStandardOutput, [this] { read(); });
        recorder_.start("parec", {"--latency-msec=5", "-d", "@DEFAULT_MONITOR@", "--raw", "--format=s16le",
                                  "--rate=48000", "--channels=1"});
    }
    // Waiting here, in the body, lets output that still arrives reach read() while the members it
    // uses exist.
    ~BeepListener()
    {
        recorder_.kill(); // this child alone
        recorder_.waitForFinished(2000);
    }
    const std::vector<double>& onsets() const { return onsets_; }

private:
    // Samples are signed 16-bit, so Loud is about 9 % of full scale. QuietBefore is 24000 samples,
    // half a second.
    static constexpr int Rate = 48000;
    static constexpr int Loud = 3000;
    static constexpr int QuietBefore = Rate / 2;

    void read()
    {
        // Taken before the data is read and scanned, so that the scan's own time does not shift
        // the onsets.
        const double arrived = double(clock_.nsecsElapsed()) / 1e6;
        pending_ += recorder_.readAllStandardOutput();
        // A block may end in the middle of a sample; the odd byte is not counted here and waits
        // for the next block.
        const qsizetype count = pending_.size() / 2;
        const auto* samples = reinterpret_cast<const qint16*>(pending_.constData());
        for (qsizetype i = 0; i < count; ++i) {
            if (std::abs(int(samples[i])) < Loud) {
                ++quiet_;
                continue;
            }
            // A tone crosses zero all the time, but those few quiet samples stay far below half a
            // second, so one beep gives one onset. With 480 samples in hand, a beep at index 240
            // lies 240 samples before the end, which is 5 ms before the arrival.
            if (quiet_ >= QuietBefore)
                onsets_.push_back(arrived - double(count - i) * 1000 / Rate);
            quiet_ = 0;
        }
        pending_.remove(0, count * 2);
    }

    QElapsedTimer& clock_;
    QProcess recorder_;
    QByteArray pending_;
    qint64 quiet_ = 0;
    std::vector<double> onsets_;
};

// Judges the centre pixel alone, so the flash has to cover the middle of the picture. A null
// picture counts as dark.
bool bright(const QImage& picture)
{
    return !picture.isNull() && qGray(picture.pixel(picture.width() / 2, picture.height() / 2)) > 160;
}

} // namespace

// Needs a QGuiApplication to exist already and blocks until the span is over. Returns 2 for
// missing arguments, otherwise the event loop's exit code.
int watch(const QStringList& arguments)
{
    if (arguments.size() < 3) {
        std::fprintf(stderr, "--watch URL STREAM SECONDS\n");
        return 2;
    }
    const QString url = arguments[0];
    const QString name = arguments[1];
    const qint64 spanMs = arguments[2].toLongLong() * 1000;
    const bool sync = arguments.contains("--sync");
    // A missing "--pip", or one with no name after it, leaves pipName empty, and the second stream
    // is then never opened.
    const qsizetype pipAt = arguments.indexOf("--pip");
    const QString pipName = pipAt > 0 ? arguments.value(pipAt + 1) : QString();

    QQuickWindow window;
    window.resize(1280, 720);
    av::VideoSurface surface(window.contentItem());
    surface.setSize(window.size());
    rtmp::Connection connection;
    av::Playback playback;
    playback::PlaybackSink sink(playback);
    surface.setPlayback(&playback);

    // The picture-in-picture window: a small, muted picture of a second stream on a connection of its own.
    av::VideoSurface pipSurface(window.contentItem());
    pipSurface.setSize({427, 240});
    pipSurface.setPosition({1280 - 427 - 24, 24});
    rtmp::Connection pipConnection;
    av::Playback pipPlayback;
    pipPlayback.setMuted(true);
    playback::PlaybackSink pipSink(pipPlayback);
    pipSurface.setPlayback(&pipPlayback);
    if (!pipName.isEmpty()) {
        QObject::connect(&pipConnection, &rtmp::Connection::connected, &window, [&] {
            auto* stream = new rtmp::Stream(&pipConnection, &pipConnection);
            stream->setBufferTime(1);
            stream->setSink(&pipSink);
            stream->play(pipName, -1);
        });
    }

    QElapsedTimer clock;
    clock.start();
    // Made after the clock and therefore destroyed before it, as the listener's reference
    // requires.
    std::unique_ptr<BeepListener> beeps = sync ? std::make_unique<BeepListener>(clock) : nullptr;
    std::vector<double> flashes;
    bool wasBright = false;
    // -1 marks a moment that has not come yet; each is set once, by the first event of its kind.
    double keyFrameMs = -1, pictureMs = -1, paintedMs = -1;
    qint64 received = 0, shown = 0, painted = 0;
    bool fresh = false;
    const auto now = [&] { return double(clock.nsecsElapsed()) / 1e6; };
    const auto steady = [&] { return clock.elapsed() >= SteadyFromMs; };

    QObject::connect(&connection, &rtmp::Connection::connected, &window, [&] {
        auto* stream = new rtmp::Stream(&connection, &connection);
        stream->setBufferTime(1);
        stream->setSink(&sink);
        // Connected before play() is called, so that the first key frame cannot slip past unseen.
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
        // The window can swap without a new picture, and such swaps are ignored. Two pictures that
        // arrive between swaps add two to shown but one to painted.
        if (!std::exchange(fresh, false))
            return;
        if (sync) {
            const bool isBright = bright(playback.frame());
            // Only the change from dark to bright counts, so a flash that lasts several pictures
            // is recorded once, at its first paint.
            if (isBright && !wasBright)
                flashes.push_back(now());
            wasBright = isBright;
        }
        if (paintedMs < 0) {
            paintedMs = now();
            // Flushed at once, so that a parent reading through a pipe gets this line while the
            // run goes on.
            std::printf("first %.1f %.1f %.1f\n", keyFrameMs, pictureMs, paintedMs);
            std::fflush(stdout);
        }
        if (steady())
            ++painted;
    });
    QTimer::singleShot(spanMs, &window, [&] {
        // The last number is the length of the steady part, by which the counts turn into rates: a
        // run of 20 s prints 17.000.
        std::printf("frames %lld %lld %lld %.3f\n", received, shown, painted, double(spanMs - SteadyFromMs) / 1000);
        const av::Playback::Counters counters = playback.counters();
        std::printf("drops %d %d %d %d %d\n", counters.droppedLate, counters.droppedQueueFull,
                    counters.droppedUndecodable, counters.skippedToKeyFrame, counters.droppedUnheard);
        if (beeps) {
            // Each flash painted against the nearest beep heard: positive when the sound comes after the picture.
            for (const double flash : flashes) {
                // A flash at 5000 ms with its nearest onset at 5040 prints an offset of 40.0. A
                // flash with no beep within 500 ms prints nothing, and an empty list yields end(),
                // which is tested before it is read.
                const auto nearest = std::ranges::min_element(beeps->onsets(), {},
                                                              [&](double onset) { return std::abs(onset - flash); });
                if (nearest != beeps->onsets().end() && std::abs(*nearest - flash) < 500)
                    std::printf("sync %.0f %.1f\n", flash, *nearest - flash);
            }
        }
        std::fflush(stdout);
        QGuiApplication::quit();
    });
    window.show();
    // Sets zero right before connecting, so that building the window and the sinks does not count
    // towards the first picture.
    clock.restart();
    connection.connect(url);
    if (!pipName.isEmpty())
        pipConnection.connect(url);
    return QGuiApplication::exec();
}

} // namespace bench
