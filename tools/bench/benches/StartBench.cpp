// Process start to the first painted frame: the client's launch screen and then its splash, beside an empty Qt
// Quick window on the same display, and what the client has loaded by the time its splash shows.

#include "bench/Bench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace {

struct Start {
    /// To the first picture.
    double ms = -1;
    /// To the splash; the reference has none.
    double splashMs = -1;
    /// The file names of the shared libraries mapped when the last of them was painted.
    QSet<QString> libraries;
};

QSet<QString> librariesOf(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QSet<QString> names;
    if (!maps.open(QIODevice::ReadOnly))
        return names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && line.contains(".so"))
            names.insert(QFileInfo(QString::fromUtf8(line.mid(slash))).fileName());
    }
    return names;
}

/// The time from starting `program` until it prints "painted" and, when `splash`, until it prints "splash" too,
/// and what it had loaded then; one run.
Start firstFrame(const QString& program, const QStringList& arguments, bool splash)
{
    // The client stores its first-start files in a home of its own, which this side removes.
    const QTemporaryDir home;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZELVO_HOME", home.path());
    // Both programs on one display: off screen unless there is one.
    if (!environment.contains("DISPLAY") && !environment.contains("WAYLAND_DISPLAY"))
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    Start start;
    QByteArray said;
    const auto saw = [&](const char* word) { return said.contains(QByteArray(word) + '\n'); };
    while ((!saw("painted") || (splash && !saw("splash"))) && child.waitForReadyRead(10'000)) {
        said += child.readAll();
        const double now = double(timer.nsecsElapsed()) / 1e6;
        if (start.ms < 0 && saw("painted"))
            start.ms = now;
        if (start.splashMs < 0 && saw("splash"))
            start.splashMs = now;
    }
    if (start.ms >= 0)
        start.libraries = librariesOf(child.processId());
    child.kill(); // this child alone, by its id
    child.waitForFinished(5000);
    return start;
}

struct Medians {
    double empty = -1;
    double client = -1;
    double splash = -1;
};

/// The medians of five runs, the two programs taking turns so that the machine's load falls on both alike.
Medians medians(const QString& emptyWindow, const QString& client, QSet<QString>& loaded)
{
    std::vector<double> empty;
    std::vector<double> own;
    std::vector<double> splash;
    for (int i = 0; i < 5; ++i) {
        if (const Start start = firstFrame(emptyWindow, {}, false); start.ms >= 0)
            empty.push_back(start.ms);
        if (const Start start = firstFrame(client, {"--say-painted"}, true); start.ms >= 0) {
            own.push_back(start.ms);
            if (start.splashMs >= 0)
                splash.push_back(start.splashMs);
            loaded = start.libraries;
        }
    }
    const auto middle = [](const std::vector<double>& values) { return values.empty() ? -1 : bench::median(values); };
    return {middle(empty), middle(own), middle(splash)};
}

/// Which of the libraries of `prefixes` are among `loaded`, or "none".
QString among(const QSet<QString>& loaded, const QStringList& prefixes)
{
    QStringList found;
    for (const QString& name : loaded)
        for (const QString& prefix : prefixes)
            if (name.startsWith(prefix))
                found << name;
    found.sort();
    return found.isEmpty() ? QStringLiteral("none") : found.join(", ");
}

} // namespace

ZELVO_BENCH("start", [] {
    const QDir programs = QFileInfo(bench::self()).dir();
    const QString client = programs.filePath("zelvo");
    const QString emptyWindow = programs.filePath("zelvo-empty-window");
    if (!QFileInfo::exists(client) || !QFileInfo::exists(emptyWindow)) {
        bench::report("start", "the client, zelvo, or the empty window, zelvo-empty-window, is not built");
        return;
    }
    QSet<QString> loaded;
    const Medians times = medians(emptyWindow, client, loaded);
    bench::report("start",
                  QStringLiteral("the client's start to its first picture (the launch screen) %1 ms; an empty Qt Quick "
                                 "window %2 ms: ratio %3 (limit 2)")
                      .arg(times.client, 0, 'f', 1)
                      .arg(times.empty, 0, 'f', 1)
                      .arg(times.client / times.empty, 0, 'f', 2));
    bench::report("start", QStringLiteral("to the splash with its start call under way %1 ms (%2x the empty window), "
                                          "%3 shared libraries loaded")
                               .arg(times.splash, 0, 'f', 1)
                               .arg(times.splash / times.empty, 0, 'f', 2)
                               .arg(loaded.size()));
    // What is loaded only when needed: the browser engine at the first web page, the sound and camera back ends at
    // the first sound, recording or capture.
    bench::report("start", QStringLiteral("loaded with the splash: browser engine %1; sound back end %2; camera back "
                                          "end %3")
                               .arg(among(loaded, {"libQt6WebEngine", "libQt6WebView", "libQt6Pdf"}))
                               .arg(among(loaded, {"libpulse", "libasound", "libpipewire", "libjack"}))
                               .arg(among(loaded, {"libgst", "libv4l", "libffmpegmediaplugin",
                                                   "libgstreamermediaplugin", "libQt6MultimediaQuick"})));
});
