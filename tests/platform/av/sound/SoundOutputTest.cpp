// With a sound device: a sound server of its own, on a private socket, playing into a sink that nobody hears and
// that the test records. The sink does not rewind: what it has played ahead is on the record already, and a new
// stream's start would be missing from it. Apart from the other tests, since the sound back end keeps the server it
// first found. Real time passes here, since the device plays in real time.

#include "platform/av/media/PlaybackFixture.h"
#include "platform/ui/ClickSound.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

#include <signal.h>
#include <sys/prctl.h>

namespace {

/// The server and the recorder end with the test, even when it dies.
void endWithTheTest(QProcess& process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

class SoundOutputTest : public avtest::PlaybackTest {
protected:
    void SetUp() override
    {
        endWithTheTest(server_);
        endWithTheTest(recorder_);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", folder_.path());
        environment.insert("XDG_RUNTIME_DIR", folder_.path());
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start("pulseaudio",
                      {"-n", "--daemonize=no", "--exit-idle-time=5", "--use-pid-file=no", "--log-level=error",
                       "--disable-shm=yes", "-L", "module-null-sink sink_name=zelvo rate=48000 norewinds=1", "-L",
                       "module-native-protocol-unix auth-anonymous=1 socket=" + socket()});
        ASSERT_TRUE(server_.waitForStarted()) << "pulseaudio is missing";
        ASSERT_EVENTUALLY(QFile::exists(socket()));
        qputenv("PULSE_SERVER", ("unix:" + socket()).toUtf8());
    }

    void TearDown() override
    {
        recorder_.kill();
        recorder_.waitForFinished();
        server_.terminate();
        server_.waitForFinished();
    }

    QString socket() const { return folder_.filePath("native"); }

    /// The streams that play into the server now.
    int streams()
    {
        QProcess pactl;
        pactl.start("pactl", {"--server", "unix:" + socket(), "list", "short", "sink-inputs"});
        pactl.waitForFinished();
        return int(pactl.readAllStandardOutput().count('\n'));
    }

    void control(const QStringList& arguments)
    {
        QProcess pactl;
        pactl.setProcessChannelMode(QProcess::ForwardedChannels);
        pactl.start("pactl", QStringList{"--server", "unix:" + socket()} + arguments);
        ASSERT_TRUE(pactl.waitForFinished() && pactl.exitCode() == 0) << arguments.join(' ').toStdString();
    }

    void record()
    {
        recorder_.start("parec", {"--server", "unix:" + socket(), "-d", "zelvo.monitor", "--raw", "--format=s16le",
                                  "--rate=48000", "--channels=1"});
        ASSERT_TRUE(recorder_.waitForStarted());
    }

    /// The RMS of what the sink played since the last call, from 0 to 1.
    double heardRms()
    {
        const QByteArray bytes = recorder_.readAllStandardOutput();
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        const qsizetype count = bytes.size() / 2;
        double squares = 0;
        for (qsizetype i = 0; i < count; ++i)
            squares += double(samples[i]) * samples[i];
        return count ? std::sqrt(squares / double(count)) / 32768 : 0;
    }

    /// Runs for `span` of real time while the test clock moves at `pace` of it.
    void runFor(base::Milliseconds span, double pace)
    {
        QElapsedTimer real;
        real.start();
        qint64 moved = 0;
        while (real.elapsed() < span.count()) {
            (void)support::eventually([] { return false; }, 5ms);
            const auto due = qint64(double(real.elapsed()) * pace);
            clock.advance(base::Milliseconds(due - moved));
            moved = due;
        }
    }

    QTemporaryDir folder_;
    QProcess server_;
    QProcess recorder_;
};

} // namespace

TEST_F(SoundOutputTest, PlaysTheSoundAndFollowsTheSystemClockWhenTheDeviceStalls)
{
    record();
    push(avtest::testStream(8));
    settle();

    // How steadily a sink that nobody hears plays varies too much to check the picture against it; it plays,
    // though: a sine of amplitude 1/8, in mono, spread over two channels and mixed down again gives 1/16.
    // A loaded machine may take seconds to start the stream.
    double rms = 0;
    for (int tries = 0; tries < 30 && rms <= 0.01; ++tries) {
        runFor(500ms, 0.5);
        rms = heardRms();
    }
    EXPECT_GT(rms, 0.01);
    EXPECT_LT(rms, 0.125 / 2 + 0.01);

    // A sink that stops taking sound: after a moment the picture goes on by the test clock alone.
    control({"suspend-sink", "zelvo", "1"});
    runFor(2s, 0.5);
    const auto stalled = playback.position();
    runFor(1000ms, 0.5);
    EXPECT_NEAR(double((playback.position() - stalled).count()), 500, 60);
    EXPECT_GT(playback.counters().picturesShown, 40);
}

TEST_F(SoundOutputTest, AClickIsHeardAndTheDeviceLetGoAfterItButASilentOneOpensNothing)
{
    QQuickItem screen;
    ui::ClickSound click(&screen);
    click.setOn(true);
    record();
    runFor(300ms, 1);
    heardRms();

    click.play();
    EXPECT_EQ(streams(), 1);
    // The recorder hands over late.
    runFor(3s, 1);
    EXPECT_GT(heardRms(), 0.001);
    EXPECT_EQ(streams(), 0) << "the stream ends after the chime";

    click.setOn(false);
    click.play();
    runFor(300ms, 1);
    EXPECT_EQ(streams(), 0);
    EXPECT_EQ(heardRms(), 0);
}
