/*
 * Starts and measures the outside programs that a live stream needs: a display, a sound server,
 * nginx and ffmpeg feeds. LivePeers brings them up in that order, and each step adds what later
 * ones need to a shared environment or leaves a reason in error_. Child wraps one process and
 * reads its CPU time and peak memory from /proc.
 */
#include "bench/Peers.h"

#include "bench/Bench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <signal.h>
#include <sys/prctl.h>

namespace bench {

namespace {

// Looks every 50 ms and runs the event loop between looks, so output and state changes of child
// processes keep arriving. The condition is tested before the clock, so one that already holds
// succeeds even with a limit of zero.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limit.count())
            return false;
        runFor(std::chrono::milliseconds(50));
    }
    return true;
}

} // namespace

// The modifier runs in the forked child before the program is loaded, and the setting outlives the
// loading. The kernel then sends SIGTERM when the parent goes.
Child::Child()
{
    // It ends with the bench, even when the bench dies.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

Child::~Child()
{
    stop();
}

bool Child::start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    process_.setProcessEnvironment(environment);
    process_.start(program, arguments);
    // True means that the program was launched, not that it is ready; callers wait for a sign of
    // readiness themselves.
    return process_.waitForStarted(5000);
}

void Child::stop()
{
    // Makes a second call harmless, such as the destructor's after an explicit stop.
    if (!running())
        return;
    process_.terminate(); // this child alone, by its id
    // Three seconds to end in good order, then it is killed. The second wait collects the process.
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

qint64 Child::cpuNs() const
{
    qint64 total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(process_.processId());
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + "/" + task + "/schedstat");
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

double Child::peakMb() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line gives the highest resident size in kB: "VmHWM: 204800 kB" becomes 200. A process
    // that has gone has no such line or file, and the result is -1.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

double cpuShare(const Child& child, std::chrono::milliseconds span)
{
    const qint64 before = child.cpuNs();
    QElapsedTimer wall;
    wall.start();
    runFor(span);
    // Divides by the time that really passed, as the event loop may run a little over the span.
    // One core fully used is 100, so two busy threads can give 200.
    return 100.0 * double(child.cpuNs() - before) / double(wall.nsecsElapsed());
}

QString makeClip(const QString& folder, int seconds, bool small)
{
    const QString path = QDir(folder).filePath(small ? "small.flv" : "clip.flv");
    QProcess ffmpeg;
    // A generated picture and tone, so no media file is needed. A key frame every 15 frames at 30
    // a second lets a player that joins midway start within half a second. The path is added after
    // the split, so blanks in it do no harm.
    ffmpeg.start("ffmpeg", QStringLiteral("-v error -y -f lavfi -i testsrc2=size=%2:rate=30 -f lavfi "
                                          "-i sine=f=440:sample_rate=44100 -c:v libx264 -preset veryfast -b:v %3 "
                                          "-maxrate %3 -bufsize %3 -g 15 -pix_fmt yuv420p -c:a aac -b:a 96k "
                                          "-ac 2 -t %1 -f flv")
                                   .arg(seconds)
                                   .arg(small ? "640x360" : "1280x720", small ? "800k" : "2400k")
                                   .split(' ')
                               << path);
    if (!ffmpeg.waitForFinished(120'000) || ffmpeg.exitCode() != 0)
        return {};
    return path;
}

LivePeers::LivePeers() : environment_(QProcessEnvironment::systemEnvironment()) {}

LivePeers::~LivePeers() = default;

bool LivePeers::start()
{
    // The order counts: the feeds need nginx's address, and the first step that fails ends the
    // start with its reason in error_.
    return startDisplay() && startSound() && startNginx() && startFeed();
}

QString LivePeers::url() const
{
    return nginx_.url("live");
}

QString LivePeers::clip() const
{
    return folder_.filePath("clip.flv");
}

bool LivePeers::startDisplay()
{
    // A display that is already there is used as it is, and no Xvfb is started.
    if (!environment_.value("DISPLAY").isEmpty())
        return true;
    // Xvfb picks a free display and writes its number.
    if (!display_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x720x24"}, environment_)) {
        error_ = "Xvfb did not start";
        return false;
    }
    QByteArray number;
    if (!waitFor(
            [&] {
                number += display_.process().readAllStandardOutput();
                // The number may come in pieces; without the newline, the 1 of a 10 could pass for
                // the whole.
                return number.contains('\n');
            },
            std::chrono::seconds(10))) {
        error_ = "Xvfb gave no display";
        return false;
    }
    environment_.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
    return true;
}

bool LivePeers::startSound()
{
    const QString socket = folder_.filePath("pulse-native");
    // The sink does not rewind: a sink that nobody hears renders far ahead and, rewinding, moves the time it
    // reports by about 100 ms back and forth every second and a half, which the picture's clock follows.
    QProcessEnvironment environment = environment_;
    // Set on a copy, so the sound server keeps its files in the temporary folder while the other
    // children keep the real home.
    environment.insert("HOME", folder_.path());
    environment.insert("XDG_RUNTIME_DIR", folder_.path());
    if (!sound_.start("pulseaudio",
                      {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--log-level=error",
                       "--disable-shm=yes", "-L", "module-null-sink sink_name=bench rate=48000 norewinds=1", "-L",
                       "module-native-protocol-unix auth-anonymous=1 socket=" + socket},
                      environment) ||
        !waitFor([&] { return QFile::exists(socket); }, std::chrono::seconds(10))) {
        error_ = "pulseaudio did not start";
        return false;
    }
    // Set twice: here for children started later, and below for this process and those that
    // inherit its environment.
    environment_.insert("PULSE_SERVER", "unix:" + socket);
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    return true;
}

bool LivePeers::startNginx()
{
    error_ = nginx_.start("        chunk_size 4096;\n        application live { live on; }");
    return error_.isEmpty();
}

bool LivePeers::startFeed()
{
    // Both clips are made before either feed starts, so that encoding does not compete with the
    // streams.
    const QString small = makeClip(folder_.path(), 20, true);
    if (makeClip(folder_.path(), 20).isEmpty() || small.isEmpty()) {
        error_ = "ffmpeg could not make the clip";
        return false;
    }
    // The 20-second clip is repeated without end at its natural speed and copied without encoding,
    // which keeps the feed's own CPU use low.
    if (!feed_.start(
            "ffmpeg",
            {"-v", "error", "-re", "-stream_loop", "-1", "-i", clip(), "-c", "copy", "-f", "flv", url() + "/bench"},
            environment_)) {
        error_ = "ffmpeg did not start feeding nginx";
        return false;
    }
    pipFeed_.start("ffmpeg",
                   {"-v", "error", "-re", "-stream_loop", "-1", "-i", small, "-c", "copy", "-f", "flv", url() + "/pip"},
                   environment_);
    // A feed that nginx refuses still launches and ends shortly after, so both are checked again
    // once two seconds have passed. This also covers the second feed, whose start result is not
    // looked at.
    runFor(std::chrono::seconds(2));
    if (!feed_.running() || !pipFeed_.running()) {
        error_ = "ffmpeg stopped feeding nginx";
        return false;
    }
    return true;
}

} // namespace bench
