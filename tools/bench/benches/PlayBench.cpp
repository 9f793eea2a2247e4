// Playing live: 720p30 H.264 and AAC at 2.5 Mbit/s from nginx-rtmp, under a virtual display with software output,
// beside ffplay and mpv with their default settings, each in a process of its own.

#include "bench/Bench.h"
#include "bench/Peers.h"

#include "demo/media/MediaServer.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

/// What a player cost over the measured span, and what it printed.
struct Run {
    // -1 means not measured. It stays so when the program does not start, and the comparisons
    // below accept only figures above 0.
    double cpu = -1;
    double peakMb = -1;
    QString output;
};

// Runs one player from start to end: five seconds to settle, `span` seconds of CPU measurement,
// the peak memory, then the exit and the output. A player that ends by itself must therefore run
// longer than 5 s plus `span`.
Run measure(const bench::LivePeers& peers, const QString& program, const QStringList& arguments,
            const QHash<QString, QString>& extra, std::chrono::seconds span)
{
    Run run;
    QProcessEnvironment environment = peers.environment();
    // Inserted after the peers' environment, so an entry in `extra` replaces one of the same name.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        environment.insert(it.key(), it.value());
    bench::Child child;
    // Keeps error messages out of standard output, which numbersAfter later searches line by line.
    child.process().setProcessChannelMode(QProcess::SeparateChannels);
    if (!child.start(program, arguments, environment))
        return run;
    bench::runFor(std::chrono::seconds(5));
    run.cpu = bench::cpuShare(child, span);
    run.peakMb = child.peakMb();
    // A player with a running time of its own gets up to 8 s to finish and complete its output;
    // one that would play on is ended by stop().
    child.process().waitForFinished(8000);
    child.stop();
    run.output = QString::fromLocal8Bit(child.process().readAllStandardOutput());
    return run;
}

// Finds the first line that starts with `word` and a space, and returns the rest split at spaces:
// "first 300 320 335" gives three strings for "first". Without such a line the list is empty, so
// callers check the size before indexing. `word` goes into the pattern unescaped and must hold no
// special characters.
QStringList numbersAfter(const QString& output, const QString& word)
{
    const QRegularExpressionMatch found =
        QRegularExpression("^" + word + " (.*)$", QRegularExpression::MultilineOption).match(output);
    return found.hasMatch() ? found.captured(1).split(' ') : QStringList();
}

// Expects a "frames" line of four numbers: received, shown, painted, and the seconds they cover.
// "frames 450 448 447 15" reports 30.0, 29.9 and 29.8 a second. The "drops" line is read with
// value(), so a missing number prints as nothing instead of failing.
void reportFrames(const QString& how, const QString& output)
{
    const QStringList frames = numbersAfter(output, "frames");
    const QStringList drops = numbersAfter(output, "drops");
    if (frames.size() != 4) {
        bench::report("play", "the player printed no frame counts " + how);
        return;
    }
    const double span = frames[3].toDouble();
    bench::report("play", QStringLiteral("frames a second %1, after the start: %2 received, %3 shown, %4 painted "
                                         "(limit 29 painted; none dropped on an idle machine); dropped in all: %5 "
                                         "late, %6 at a full queue, %7 undecodable; sound runs unheard: %8")
                              .arg(how, QString::number(frames[0].toDouble() / span, 'f', 1),
                                   QString::number(frames[1].toDouble() / span, 'f', 1),
                                   QString::number(frames[2].toDouble() / span, 'f', 1), drops.value(0), drops.value(1),
                                   drops.value(2), drops.value(4)));
}

// A peer that was not measured has -1 here, and the ratio is then 0 rather than a negative number.
double ratio(double ours, double theirs)
{
    return theirs > 0 ? ours / theirs : 0;
}

// Returns a string because the arg() overload that takes several values at once accepts only
// strings.
QString fixed(double value, int decimals = 1)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

ZELVO_BENCH("play", [] {
    bench::LivePeers peers;
    if (!peers.start()) {
        bench::report("play", peers.error());
        return;
    }
    const QString stream = peers.url() + "/bench";
    const int seconds = int(bench::option("play-seconds", 15));
    // Makes Qt open an X11 window, as the peers do, whatever platform it would choose by itself.
    const QHash<QString, QString> ours{{"QT_QPA_PLATFORM", "xcb"}};

    // Cold starts: each a fresh process, as a viewer's first channel is.
    std::vector<double> toPicture, afterKeyFrame, decoding;
    // Each run plays for 4 s and may take 15 s in all. A run that fails prints no usable "first"
    // line and is left out of the medians.
    for (int i = 0; i < 5; ++i) {
        bench::Child child;
        child.process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = peers.environment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        child.start(bench::self(), {"--watch", peers.url(), "bench", "4"}, environment);
        child.process().waitForFinished(15000);
        const QStringList first =
            numbersAfter(QString::fromLocal8Bit(child.process().readAllStandardOutput()), "first");
        // The three numbers are milliseconds from connecting to the key frame's arrival, the
        // decoded picture and the painted one; a negative first number means that no key frame
        // came. From "300 320 335" follow 335 to the picture, 35 after the key frame and 20 of
        // those for decoding.
        if (first.size() == 3 && first[0].toDouble() >= 0) {
            toPicture.push_back(first[2].toDouble());
            afterKeyFrame.push_back(first[2].toDouble() - first[0].toDouble());
            decoding.push_back(first[1].toDouble() - first[0].toDouble());
        }
    }
    // A sorted copy gives the worst case as its last element; with no successful start, -1 is
    // reported.
    std::vector<double> sorted = afterKeyFrame;
    std::ranges::sort(sorted);
    bench::report("play",
                  QStringLiteral("first picture painted, of 5 cold starts: %1 ms after connecting (limit "
                                 "0.4 x 1.8 s = 720 ms); %2 ms after its key frame arrived, worst %3 ms "
                                 "(limit 50 ms), of which %4 ms to the decoded picture and the rest painting it")
                      .arg(fixed(bench::median(toPicture)), fixed(bench::median(afterKeyFrame)),
                           fixed(sorted.empty() ? -1 : sorted.back()), fixed(bench::median(decoding))));

    const auto span = std::chrono::seconds(seconds);
    // The extra 6 s cover the 5 s that measure() lets pass first and leave one in reserve: for a
    // span of 15 s the player runs 21 s, and the measurement ends at about 20 s.
    const Run zelvo =
        measure(peers, bench::self(), {"--watch", peers.url(), "bench", QString::number(seconds + 6)}, ours, span);
    // ffplay draws through SDL, and this variable selects SDL's software renderer, to match the
    // software output of the others.
    const Run ffplay = measure(peers, "ffplay", {"-loglevel", "error", "-x", "1280", "-y", "720", stream},
                               {{"SDL_RENDER_DRIVER", "software"}}, span);
    // --no-config shuts out the user's own mpv settings, which would make the figure differ
    // between machines.
    const Run mpv =
        measure(peers, "mpv", {"--no-config", "--no-terminal", "--vo=x11", "--geometry=1280x720", stream}, {}, span);
    // The cheaper of the peers that were measured: with ffplay at 12 and mpv at 9 it is mpv, and
    // with mpv at -1 it is ffplay. If neither ran, it is mpv with -1, and ratio() gives 0.
    const Run& better = ffplay.cpu > 0 && (mpv.cpu <= 0 || ffplay.cpu < mpv.cpu) ? ffplay : mpv;
    bench::report(
        "play", QStringLiteral("CPU over %1 s: zelvo %2 %, ffplay %3 %, mpv %4 % of a core; ratio to the "
                               "better %5 (limit 1.15, aim below 1)")
                    .arg(seconds)
                    .arg(fixed(zelvo.cpu), fixed(ffplay.cpu), fixed(mpv.cpu), fixed(ratio(zelvo.cpu, better.cpu), 2)));
    // 1e9 takes the place of a missing peak so that the minimum passes over it. With both missing,
    // the ratio prints as 0.00.
    const double leanest = std::min(ffplay.peakMb > 0 ? ffplay.peakMb : 1e9, mpv.peakMb > 0 ? mpv.peakMb : 1e9);
    bench::report("play", QStringLiteral("peak memory: zelvo %1 MB, ffplay %2 MB, mpv %3 MB; ratio to the leaner %4 "
                                         "(limit 1.5)")
                              .arg(fixed(zelvo.peakMb), fixed(ffplay.peakMb), fixed(mpv.peakMb),
                                   fixed(ratio(zelvo.peakMb, leanest), 2)));
    // These counts come from the same run as the CPU figure above, so a low CPU share bought with
    // dropped frames shows here.
    reportFrames("alone", zelvo.output);
    const Run withPip =
        measure(peers, bench::self(), {"--watch", peers.url(), "bench", QString::number(seconds + 6), "--pip", "pip"},
                ours, span);
    reportFrames("beside a 360p picture-in-picture stream", withPip.output);
    bench::report("play", QStringLiteral("CPU beside the picture-in-picture stream: %1 %").arg(fixed(withPip.cpu)));
});

namespace {

/// A clip of black pictures with a white one and a beep at the start of every second second. The beep is loud and
/// gated sample by sample: a filter's `enable` switches whole frames of 1024 samples, which started each beep up to
/// 23 ms after its picture, and at a level near the listener's threshold AAC left some beeps unheard and others
/// heard only a frame or three later.
QString makeSyncClip(const QString& folder)
{
    const QString path = QDir(folder).filePath("sync.flv");
    QProcess ffmpeg;
    // At 30 pictures a second the frames of a cycle fall at 0, 0.033 s and so on, so the limit of
    // 0.03 lets exactly one picture turn white. The tone of 1000 Hz lasts 0.05 s, which is 2205
    // samples at 44,100 a second. Twenty seconds hold ten such pairs, at 0, 2, up to 18 s.
    ffmpeg.start("ffmpeg", {"-v",
                            "error",
                            "-y",
                            "-f",
                            "lavfi",
                            "-i",
                            "color=c=black:s=1280x720:r=30,drawbox=c=white:t=fill:enable='lt(mod(t,2),0.03)'",
                            "-f",
                            "lavfi",
                            "-i",
                            "aevalsrc='0.5*sin(2*PI*1000*t)*lt(mod(t,2),0.05)':s=44100",
                            "-c:v",
                            "libx264",
                            "-preset",
                            "veryfast",
                            "-b:v",
                            "2400k",
                            "-g",
                            "15",
                            "-pix_fmt",
                            "yuv420p",
                            "-c:a",
                            "aac",
                            "-b:a",
                            "96k",
                            "-ac",
                            "2",
                            "-t",
                            "20",
                            "-f",
                            "flv",
                            path});
    // An empty path tells the caller that ffmpeg failed or needed more than two minutes.
    if (!ffmpeg.waitForFinished(120'000) || ffmpeg.exitCode() != 0)
        return {};
    return path;
}

} // namespace

// Picture against sound, measured outside the player: when each white picture is painted, and when its beep
// reaches the sound server's sink. The length is an option: --sync-minutes=10.
ZELVO_BENCH("play.sync", [] {
    const int minutes = int(bench::option("sync-minutes", 10));
    bench::LivePeers peers;
    QTemporaryDir folder;
    const QString clip = makeSyncClip(folder.path());
    demo::MediaServer server;
    // The order counts: the sound server is tried only once the display is up, and the media
    // server listens only when all else is ready.
    if (!peers.startDisplay() || !peers.startSound() || clip.isEmpty() || !server.listen()) {
        bench::report("play.sync", "no display, sound server, clip or stand-in media server: " + peers.error());
        return;
    }
    server.application("live").live["sync"] = clip;
    bench::Child child;
    QProcessEnvironment environment = peers.environment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    child.process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(bench::self(), {"--watch", server.url("live"), "sync", QString::number(minutes * 60), "--sync"},
                environment);
    // The stream comes from `server`, which lives in this process, so the wait goes through runFor
    // in short steps instead of one blocking waitForFinished. It has no time limit of its own and
    // lasts until the player ends.
    while (child.running())
        bench::runFor(std::chrono::milliseconds(100));
    const QString output = QString::fromLocal8Bit(child.process().readAllStandardOutput());

    std::vector<double> all, lastMinute;
    // In milliseconds, like the second word of a "sync" line: for 10 minutes it is 600,000, and
    // flashes later than 540,000 count as the last minute.
    const double end = minutes * 60'000.0;
    for (const QString& line : output.split('\n')) {
        const QStringList words = line.split(' ');
        // Takes only lines of the form "sync", time, offset; anything else the player prints is
        // passed over, as is the empty piece after the last line break.
        if (words.size() != 3 || words[0] != "sync")
            continue;
        all.push_back(words[2].toDouble());
        if (words[1].toDouble() > end - 60'000)
            lastMinute.push_back(words[2].toDouble());
    }
    // The largest distance in either direction: offsets of -30 and 12 give 30. The medians keep
    // their sign, so they also tell whether the sound is late or early. An empty list gives 0,
    // which only the number of flashes in the report tells from perfect timing.
    const auto worst = [](std::vector<double> offsets) {
        double most = 0;
        for (const double offset : offsets)
            most = std::max(most, std::abs(offset));
        return most;
    };
    bench::report("play.sync", QStringLiteral("sound after picture over %1 min, from the stand-in media server: "
                                              "median %2 ms, worst %3 ms of %4 flashes; in the last minute median %5 "
                                              "ms, worst %6 ms (limit 45 ms; what the recorder of the sink adds is "
                                              "in it)")
                                   .arg(minutes)
                                   .arg(fixed(bench::median(all)), fixed(worst(all)))
                                   .arg(all.size())
                                   .arg(fixed(bench::median(lastMinute)), fixed(worst(lastMinute))));
});
