// The camera features: the CPU of publishing 640x480 at 15 frames a second against ffmpeg with the same encoder
// settings, and the time from the camera to the partner's screen through the media server on loopback.

#include "bench/Bench.h"

#include "broadcast/media/Player.h"
#include "demo/media/MediaServer.h"
#include "platform/capture/Publisher.h"
#include "platform/capture/Sources.h"
#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

using namespace std::chrono_literals;

// The broadcaster's "High" preset with its sliders' starting quality and its key frames (see CameraSetting).
constexpr QSize PublishSize{640, 480};
// Also sets the stamped camera's timer. The clip's own rate of 15 and size of 640x480 are written
// out in the ffmpeg arguments below, so a change here has to be made there too.
constexpr int PublishFps = 15;
// Feeds both sides: the camera's setting directly, and ffmpeg's rate factor through the formula in
// the "publish" bench.
constexpr int PublishQuality = 80;
// Counted in pictures, so at 15 a second it means one key frame each second.
constexpr int PublishKeyFrames = 15;
constexpr int MicrophoneRate = 8000;
constexpr auto Application = "RTMPServer";

/// Two seconds of moving colour bars as uncompressed RGB pictures with a tone, which both publishers loop: the
/// camera's pictures, as a device gives them, so that each side turns them into the encoder's colours itself.
QString makeCameraClip(const QTemporaryDir& folder)
{
    // The path is appended after the split, so a folder name with a space in it stays one
    // argument.
    const QString path = folder.filePath("camera.nut");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringLiteral("-v error -y -f lavfi -i testsrc2=size=640x480:rate=15 -f lavfi "
                                          "-i sine=f=440:sample_rate=44100 -t 2 -c:v rawvideo -pix_fmt bgra "
                                          "-c:a pcm_s16le -ac 1")
                                   .split(' ')
                               << path);
    // Covers a missing ffmpeg, one that takes over a minute and one that reports an error; callers
    // see an empty path in each case.
    if (!ffmpeg.waitForFinished(60'000) || ffmpeg.exitCode() != 0)
        return {};
    return path;
}

/// A publication as the broadcaster makes one: the publisher attached as soon as the stream exists.
class Publication {
public:
    // Returns before anything is connected; the rest happens in the status handlers once events
    // are processed. The connection's success creates the stream and the publisher, and the
    // stream's own status then sets live_. The handler keeps copies of the two device pointers, so
    // the camera and the microphone must outlive this object.
    Publication(const QString& url, const QString& name, capture::Camera* camera, capture::Microphone* microphone)
    {
        connection_.setSendBufferSize(capture::Publisher::LineBuffer);
        QObject::connect(&connection_, &rtmp::Connection::status, [=, this](const rtmp::amf::Value& info) {
            // Recorded before the test below, so that refusals and closings show in the bench's
            // report as well.
            statuses_ << info["code"].toString();
            // The test of stream_ keeps a second success message from replacing a stream that the
            // publisher still refers to.
            if (info["code"].toString() != "NetConnection.Connect.Success" || stream_)
                return;
            stream_ = std::make_unique<rtmp::Stream>(&connection_);
            // Connected before publish() is called, so the answer to it cannot be missed.
            QObject::connect(stream_.get(), &rtmp::Stream::status, [this](const rtmp::amf::Value& status) {
                statuses_ << status["code"].toString();
                // Stays true once set: it tells that publishing began at some time, not that it
                // still goes on.
                live_ = live_ || status["code"].toString() == "NetStream.Publish.Start";
            });
            publisher_ = std::make_unique<capture::Publisher>(*stream_);
            publisher_->attachCamera(camera);
            publisher_->attachMicrophone(microphone);
            stream_->publish(name);
        });
        // Comes last, when the send buffer is set and the status handler is in place.
        connection_.connect(url);
    }
    // Closes while the stream and the publisher still exist; the members go afterwards.
    ~Publication() { connection_.close(); }

    bool live() const { return live_; }
    // Zero until the connection has been accepted, since there is no publisher before that.
    int picturesSent() const { return publisher_ ? publisher_->counters().picturesSent : 0; }
    // Null until the connection has been accepted, so callers must check it.
    const capture::Publisher* publisher() const { return publisher_.get(); }
    /// The connection's and the stream's status codes so far, in order.
    const QStringList& statuses() const { return statuses_; }
    bool connected() const { return connection_.isConnected(); }
    qint64 bytesWaiting() const { return stream_ ? stream_->bytesWaiting() : 0; }

private:
    // The order matters: members are destroyed from the last to the first, so the publisher goes
    // before the stream it refers to, and the stream before its connection.
    rtmp::Connection connection_;
    std::unique_ptr<rtmp::Stream> stream_;
    std::unique_ptr<capture::Publisher> publisher_;
    bool live_ = false;
    QStringList statuses_;
};

/// The child of "publish": publishes the camera and microphone of ZELVO_CAMERA and ZELVO_MICROPHONE, set as the
/// broadcaster sets them, to URL under STREAM for SECONDS, then says how many pictures went out.
int publishChild(const QStringList& arguments)
{
    // The exit code tells the parent what went wrong: 2 for a wrong number of arguments, 3 for a
    // device that did not open, 4 when publishing never started or no picture was sent.
    if (arguments.size() != 3)
        return 2;
    const auto camera = capture::Devices::openCamera("0");
    const auto microphone = capture::Devices::openMicrophone();
    if (!camera || !microphone)
        return 3;
    camera->setMode(PublishSize, PublishFps);
    camera->setQuality(0, PublishQuality);
    camera->setKeyFrameInterval(PublishKeyFrames);
    microphone->setRate(MicrophoneRate);
    microphone->setSilenceLevel(0);
    // Declared after the two devices, so it is destroyed before them and its pointers stay valid.
    Publication publication(arguments[0], arguments[1], camera.get(), microphone.get());
    bench::runFor(std::chrono::seconds(arguments[2].toInt()));
    std::printf("%d\n", publication.picturesSent());
    // The parent puts this text from standard error into its failure message.
    if (!publication.live() || publication.picturesSent() == 0)
        std::fprintf(stderr, "live %d, %d pictures sent, camera %dx%d\n", publication.live(),
                     publication.picturesSent(), camera->size().width(), camera->size().height());
    return publication.live() && publication.picturesSent() > 0 ? 0 : 4;
}

// The "publish" bench starts its own program with this flag, so the two spellings must agree.
const bench::ChildMode publishMode("--publish", publishChild);

/// The share of one core that a publishing child uses from its third second for `window`, and whether it published.
struct Share {
    // Stays -1 whenever `failure` holds a text; callers look at the text before they use the
    // number.
    double percent = -1;
    QString failure;
};

// Reads the child's CPU time twice and divides the difference by the wall time between the
// readings, so the cost of starting up is left out. The child has to live longer than the 3 s of
// settling plus the window. With a window of 20 s the bench asks for 25 s, which leaves about 2 s
// to spare.
Share publishingShare(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                      std::chrono::seconds window)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(program, arguments);
    if (!child.waitForStarted(5000))
        return {-1, program + " did not start"};
    bench::runFor(3s); // connected, publishing, the encoder settled
    const auto before = bench::processCpu(child.processId());
    QElapsedTimer wall;
    wall.start();
    bench::runFor(window);
    const auto used = bench::processCpu(child.processId()) - before;
    // Uses the measured wall time, since waiting may overrun the window. A child that used 2 s of
    // CPU in 20 s gives 10; one with several busy threads can exceed 100.
    const double share = 100.0 * double(used.count()) / double(wall.nsecsElapsed());
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    // The child may have ended during the window. Its finished signal would then be past, and the
    // loop would sit out the full 30 s for nothing.
    if (child.state() != QProcess::NotRunning) {
        QTimer::singleShot(30s, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Still running after the extra 30 s, so the timer ended the loop and not the child. The
    // measured share is dropped, as no exit code can confirm it.
    if (child.state() != QProcess::NotRunning) {
        child.kill(); // this child alone, by its id
        child.waitForFinished(5000);
        return {-1, program + " did not end"};
    }
    // Checked only after a regular end: a child that idled because it could not publish would
    // otherwise look cheap.
    if (child.exitCode() != 0)
        return {-1, program + " failed: " + QString::fromUtf8(child.readAllStandardError()).trimmed()};
    return {share, {}};
}

/// Stamps each picture with its number as sixteen black or white columns, which survive the encoder, and tells
/// when each number was captured.
class StampedCamera : public capture::Camera {
public:
    // The clock must be running already and must outlive the camera. Pictures start as soon as
    // events are processed, whether or not a publisher is attached.
    explicit StampedCamera(QElapsedTimer& wall) : Camera("stamped"), wall_(wall)
    {
        connect(&timer_, &QTimer::timeout, this, &StampedCamera::capture);
        // Qt's default coarse timer may be off by 5 % of the interval, which would make the
        // pictures uneven.
        timer_.setTimerType(Qt::PreciseTimer);
        // Integer division gives 66 ms, so the pictures come slightly faster than 15 a second.
        timer_.start(1000 / PublishFps);
    }

    QSize size() const override { return requestedSize(); }
    /// The wall time at which picture `number` was captured; -1 for a number never captured.
    qint64 capturedAt(int number) const { return taken_.value(number, -1); }

    // Sixteen bits give 65536 numbers, enough for over an hour at this rate, so no number comes
    // twice in a run of five minutes.
    static constexpr int Bits = 16;

    /// The number that a shown picture carries; -1 when it cannot be read.
    static int numberOf(const QImage& picture)
    {
        // The stamp is read back by sampling the middle of each column at half the height, away
        // from the edges that the encoder blurs.
        if (picture.isNull())
            return -1;
        int number = 0;
        for (int bit = 0; bit < Bits; ++bit) {
            // At 640 wide, bit 0 is read at x = 20 and bit 15 at x = 620. The position follows the
            // picture's width, so a scaled picture can be read too.
            const int x = (2 * bit + 1) * picture.width() / (2 * Bits);
            const QColor colour = picture.pixelColor(x, picture.height() / 2);
            const int light = colour.lightness();
            // A grey column makes the whole number doubtful. One wrong high bit would point to a
            // picture from a quite different time, so nothing is returned rather than a guess.
            if (light > 64 && light < 192)
                return -1;
            number |= (light >= 192 ? 1 : 0) << bit;
        }
        return number;
    }

protected:
    // There is no device to set up: capture() asks for the requested size anew for each picture.
    void applyMode() override {}

private:
    void capture()
    {
        // Masked to sixteen bits, so the number kept in taken_ is the same one that the columns
        // can carry.
        const int number = next_++ & ((1 << Bits) - 1);
        QImage picture(requestedSize(), QImage::Format_RGB32);
        QPainter painter(&picture);
        // 640 / 16 makes columns 40 pixels wide. The width has to be a multiple of 16, or the
        // columns do not reach the right edge.
        const int width = picture.width() / Bits;
        for (int bit = 0; bit < Bits; ++bit)
            painter.fillRect(bit * width, 0, width, picture.height(), (number >> bit) & 1 ? Qt::white : Qt::black);
        painter.end();
        // Stamped after the drawing and before the delivery, so the latency includes the encoder's
        // work but not the painting.
        taken_[number] = wall_.elapsed();
        deliver(picture);
    }

    // The same clock times the pictures' arrival on the player's side, which is what makes the two
    // times comparable.
    QElapsedTimer& wall_;
    QTimer timer_;
    // Keeps an entry for each picture of the run, as one may be shown long after it was taken.
    QHash<int, qint64> taken_;
    int next_ = 0;
};

struct Latency {
    std::vector<double> early; ///< the first minute after the first picture
    std::vector<double> late;  ///< the last minute
    // Pictures whose stamp could not be read, or gave a number that was never captured; they enter
    // neither list.
    int unreadable = 0;
};

// Sorts its own copy, so the caller's order is kept. The index is cut down to a whole number and
// held within the list: ten values at 0.95 give index 9, the largest. An empty list gives -1.
double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return -1;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

/// Publishes a stamped camera and a tone to the stand-in media server and plays it back with the camera module's
/// player, as a partner's screen does, for `span`.
Latency cameraToScreen(const QString& microphoneFile, std::chrono::minutes span)
{
    // Runs both ends in this process, so one clock serves the capture and the display. Each shown
    // picture is read for its number, the number gives its capture time, and the difference is the
    // latency. If the server cannot listen, both lists come back empty, which the caller reports
    // as no picture shown.
    demo::MediaServer server;
    Latency result;
    if (!server.listen())
        return result;
    // Set before either side connects: the publisher and the player start independently, so the
    // player may ask for the stream before it is live.
    server.application(Application).playersWait = true;
    QElapsedTimer wall;
    wall.start();

    StampedCamera camera(wall);
    camera.setMode(PublishSize, PublishFps);
    camera.setQuality(0, PublishQuality);
    camera.setKeyFrameInterval(PublishKeyFrames);
    // The variable chooses the file that openMicrophone() uses, and is removed right after so that
    // it does not reach later benches in this process.
    qputenv("ZELVO_MICROPHONE", microphoneFile.toUtf8());
    const auto microphone = capture::Devices::openMicrophone();
    qunsetenv("ZELVO_MICROPHONE");
    // Without a microphone the run goes on with pictures alone.
    if (microphone) {
        microphone->setRate(MicrophoneRate);
        microphone->setSilenceLevel(0);
    }
    // Built after the camera and the microphone, so it lets go of them before they are destroyed.
    Publication publication(server.url(Application), "partner", &camera, microphone.get());

    broadcast::Player player;
    player.connectionUrl = server.url(Application);
    player.streamName = "partner";
    qint64 firstShown = -1;
    // Measured from the start of the clock, not from the first picture. For five minutes it is
    // 300000, so the late list begins after 240000 ms.
    const qint64 end = std::chrono::milliseconds(span).count();
    QObject::connect(player.playback(), &av::Playback::frameChanged, [&] {
        const qint64 now = wall.elapsed();
        const int number = StampedCamera::numberOf(player.playback()->frame());
        const qint64 taken = number < 0 ? -1 : camera.capturedAt(number);
        // Must come before the lists are filled: a capture time of -1 would otherwise pass as an
        // enormous latency.
        if (taken < 0) {
            ++result.unreadable;
            return;
        }
        if (firstShown < 0)
            firstShown = now;
        // A picture taken at 1000 ms and shown at 1900 adds 900. Pictures between the first and
        // the last minute are left out, and in a short run the early list wins where the two
        // overlap.
        if (now - firstShown < 60'000)
            result.early.push_back(double(now - taken));
        else if (now > end - 60'000)
            result.late.push_back(double(now - taken));
    });
    player.play();
    bench::runFor(span);
    player.stop();
    return result;
}

/// This process's resident memory in kilobytes.
qint64 residentKb()
{
    // Read from Linux's /proc; anywhere else the open fails and the result is -1.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmRSS:   51200 kB" loses its label and padding, and the part before the next
    // space gives 51200.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

// Both publishers are separate child processes fed from the same clip and sending to the same
// server. The server runs in this process, so its work does not count in either share.
ZELVO_BENCH("publish", [] {
    QTemporaryDir folder;
    const QString clip = makeCameraClip(folder);
    if (clip.isEmpty()) {
        bench::report("publish", "ffmpeg could not make the camera clip");
        return;
    }
    demo::MediaServer server;
    if (!server.listen()) {
        bench::report("publish", "the stand-in media server could not listen");
        return;
    }
    server.application(Application);
    constexpr auto window = 20s;
    const QString url = server.url(Application);
    // Handed to the children alone; this process's own environment stays as it was.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZELVO_CAMERA", clip);
    environment.insert("ZELVO_MICROPHONE", clip);
    environment.insert("ZELVO_HOME", folder.path());
    // Five seconds more than the window: publishingShare() spends three before it starts to
    // measure.
    const QString seconds = QString::number((window + 5s).count());
    std::vector<double> ours, theirs;
    QString failure;
    // The two take turns within each round, so a slow spell of the machine is less likely to fall
    // on one side only. The first failure ends the rounds.
    for (int round = 0; round < 3 && failure.isEmpty(); ++round) {
        const Share own = publishingShare(bench::self(), {"--publish", url, "ours", seconds}, environment, window);
        // The same encoder settings: low-delay x264 at the quality's rate factor, a key frame every 15 pictures
        // and no other, one thread; AAC at 44.1 kHz.
        const QString crf = QString::number(51.0 - PublishQuality * 0.33, 'f', 1);
        // Quality 80 gives a rate factor of 51 - 80 * 0.33 = 24.6. "-re" makes ffmpeg read the
        // clip at its natural speed; without it, it would encode as fast as it can and its share
        // would mean nothing.
        const Share ffmpeg = publishingShare(
            "ffmpeg",
            QStringLiteral("-v error -re -stream_loop -1 -i %1 -t %2 -sws_flags bilinear -c:v libx264 -preset "
                           "veryfast -tune zerolatency -profile:v baseline -pix_fmt yuv420p -g %3 -keyint_min %3 "
                           "-bf 0 -crf %4 -x264-params scenecut=0:repeat-headers=0 -threads 1 -c:a aac -ac 1 "
                           "-ar 44100 -b:a 64k -f flv %5/theirs")
                .arg(clip, seconds, QString::number(PublishKeyFrames), crf, url)
                .split(' '),
            environment, window);
        // The client's failure is named first if both failed.
        failure = own.failure.isEmpty() ? ffmpeg.failure : own.failure;
        ours.push_back(own.percent);
        theirs.push_back(ffmpeg.percent);
    }
    // Returns before the medians, so the -1 of a failed run never enters them.
    if (!failure.isEmpty()) {
        bench::report("publish", failure);
        return;
    }
    // The median of three rounds lets one disturbed round pass without moving the result.
    const double own = bench::median(ours);
    const double reference = bench::median(theirs);
    bench::report("publish", QStringLiteral("640x480 at 15 frames a second with sound to the stand-in media server, "
                                            "share of a core: the client's publisher %1 %; ffmpeg with the same "
                                            "encoder settings %2 %; ratio %3 (limit 1.3)")
                                 .arg(own, 0, 'f', 1)
                                 .arg(reference, 0, 'f', 1)
                                 .arg(own / reference, 0, 'f', 2));
});

// The clip supplies only the sound here; the pictures are drawn by the stamped camera, because
// they have to carry their numbers.
ZELVO_BENCH("camera-latency", [] {
    QTemporaryDir folder;
    const QString clip = makeCameraClip(folder);
    if (clip.isEmpty()) {
        bench::report("camera-latency", "ffmpeg could not make the microphone clip");
        return;
    }
    const Latency latency = cameraToScreen(clip, 5min);
    // An empty late list also ends up here, for instance when the picture stopped before the last
    // minute. The checks protect max_element below, whose result could not be read for an empty
    // list.
    if (latency.early.empty() || latency.late.empty()) {
        bench::report("camera-latency", "the partner's screen showed no camera picture");
        return;
    }
    // The limit is the player's buffer in milliseconds plus 300. It is printed beside the figures,
    // not enforced.
    bench::report("camera-latency",
                  QStringLiteral("camera to the partner's screen through the stand-in media server on loopback, "
                                 "640x480 at 15 frames a second with sound, the player's buffer %1 s: first minute "
                                 "median %2 ms, 95th percentile %3 ms; after 5 minutes median %4 ms, 95th percentile "
                                 "%5 ms, largest %6 ms (limit %7 ms); %8 pictures unreadable")
                      .arg(broadcast::Player::BufferTime)
                      .arg(bench::median(latency.early), 0, 'f', 0)
                      .arg(percentile(latency.early, 0.95), 0, 'f', 0)
                      .arg(bench::median(latency.late), 0, 'f', 0)
                      .arg(percentile(latency.late, 0.95), 0, 'f', 0)
                      .arg(*std::ranges::max_element(latency.late), 0, 'f', 0)
                      .arg(broadcast::Player::BufferTime * 1000 + 300)
                      .arg(latency.unreadable));
});

// Publishes from this process, not from a child, because it reads the publisher's counters, the
// waiting bytes and its own memory.
ZELVO_BENCH("publish-slow-link", [] {
    QTemporaryDir folder;
    const QString clip = makeCameraClip(folder);
    demo::MediaServer server;
    if (clip.isEmpty() || !server.listen()) {
        bench::report("publish-slow-link", "no camera clip, or the stand-in media server could not listen");
        return;
    }
    server.application(Application);
    // A line that takes a fraction of what the stream needs.
    constexpr qint64 line = 24 * 1024;
    // Set before the publication connects, so the line is slow from the first byte.
    server.setReadThrottle(line);
    // The devices are opened in this process, so the variables are set here for just as long as
    // the opening takes.
    qputenv("ZELVO_CAMERA", clip.toUtf8());
    qputenv("ZELVO_MICROPHONE", clip.toUtf8());
    const auto camera = capture::Devices::openCamera("0");
    const auto microphone = capture::Devices::openMicrophone();
    qunsetenv("ZELVO_CAMERA");
    qunsetenv("ZELVO_MICROPHONE");
    if (!camera || !microphone) {
        bench::report("publish-slow-link", "the camera clip could not be opened");
        return;
    }
    camera->setMode(PublishSize, PublishFps);
    camera->setQuality(0, PublishQuality);
    camera->setKeyFrameInterval(PublishKeyFrames);
    microphone->setRate(MicrophoneRate);
    Publication publication(server.url(Application), "slow", camera.get(), microphone.get());
    // The largest of the samples taken every 100 ms; a shorter peak between two samples can be
    // missed.
    qint64 mostWaiting = 0;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout,
                     [&] { mostWaiting = std::max(mostWaiting, publication.bytesWaiting()); });
    sample.start(100);
    // What the line took in each quarter of a minute.
    QStringList quarters;
    // The counters only hold totals, so each quarter is the difference from the values kept here:
    // 120 sent after 100 is reported as 20.
    capture::Publisher::Counters last;
    QTimer quarter;
    QObject::connect(&quarter, &QTimer::timeout, [&] {
        // No publisher exists until the connection is accepted; zeros stand in for it.
        const capture::Publisher::Counters now =
            publication.publisher() ? publication.publisher()->counters() : capture::Publisher::Counters{};
        quarters << QStringLiteral("%1 sent, %2 left out, %3 KB waiting")
                        .arg(now.picturesSent - last.picturesSent)
                        .arg(now.picturesDropped - last.picturesDropped)
                        .arg(publication.bytesWaiting() / 1024);
        last = now;
    });
    // The 10 s and 80 s below make 90 s in all, so the sixth quarter falls due just as the run
    // ends.
    quarter.start(15s);
    bench::runFor(10s);
    // The first reading waits 10 s so that start-up allocations are already in it. Growth up to
    // the second one then points to data piling up behind the slow line. The figure covers the
    // whole process, the media server included.
    const qint64 settled = residentKb();
    bench::runFor(80s);
    const qint64 after = residentKb();
    const capture::Publisher::Counters counters =
        publication.publisher() ? publication.publisher()->counters() : capture::Publisher::Counters{};
    // The status codes and the connection's state at the end tell a slow line from a broken one,
    // since both would show few pictures sent.
    bench::report("publish-slow-link",
                  QStringLiteral("640x480 at 15 frames a second on a line of %1 KB/s for 90 s: %2 pictures sent, %3 "
                                 "left out, %4 of %5 resumptions on a key frame; at most %6 KB waiting to be sent; "
                                 "resident memory %7 MB after 10 s and %8 MB after 90 s; by quarter minute: %9; "
                                 "status: %10, %11")
                      .arg(line / 1024)
                      .arg(counters.picturesSent)
                      .arg(counters.picturesDropped)
                      .arg(counters.resumedOnKeyFrame)
                      .arg(counters.resumed)
                      .arg(mostWaiting / 1024)
                      .arg(double(settled) / 1024, 0, 'f', 1)
                      .arg(double(after) / 1024, 0, 'f', 1)
                      .arg(quarters.join("; "))
                      .arg(publication.statuses().join(", "))
                      .arg(publication.connected() ? "connected" : "not connected"));
});
