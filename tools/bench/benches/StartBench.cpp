// Process start to the first painted frame: the client's splash beside an empty Qt Quick window, and what the
// client has loaded by then.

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
    double ms = -1;
    /// The file names of the shared libraries mapped when the frame was painted.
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

/// The time from starting `program` until it prints "painted", and what it had loaded then; one run.
Start firstFrame(const QString& program, const QStringList& arguments)
{
    // The client stores its first-start files in a home of its own, which this side removes.
    const QTemporaryDir home;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZELVO_HOME", home.path());
    child.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    Start start;
    bool painted = false;
    while (!painted && child.waitForReadyRead(10'000))
        painted = child.readAll().contains("painted");
    if (painted) {
        start.ms = double(timer.nsecsElapsed()) / 1e6;
        start.libraries = librariesOf(child.processId());
    }
    child.kill(); // this child alone, by its id
    child.waitForFinished(5000);
    return start;
}

/// The median of five runs, the two programs taking turns so that the machine's load falls on both alike.
std::pair<double, double> medians(const QString& emptyWindow, const QString& client, QSet<QString>& loaded)
{
    std::vector<double> empty;
    std::vector<double> own;
    for (int i = 0; i < 5; ++i) {
        if (const Start start = firstFrame(emptyWindow, {}); start.ms >= 0)
            empty.push_back(start.ms);
        if (const Start start = firstFrame(client, {"--say-painted"}); start.ms >= 0) {
            own.push_back(start.ms);
            loaded = start.libraries;
        }
    }
    return {bench::median(empty), own.empty() ? -1 : bench::median(own)};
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
    const auto [empty, own] = medians(emptyWindow, client, loaded);
    bench::report("start",
                  QStringLiteral("the client's start to its painted splash %1 ms, %2 shared libraries loaded; an "
                                 "empty Qt Quick window %3 ms: ratio %4 (limit 2)")
                      .arg(own, 0, 'f', 1)
                      .arg(loaded.size())
                      .arg(empty, 0, 'f', 1)
                      .arg(own / empty, 0, 'f', 2));
    // What is loaded only when needed: the browser engine at the first web page, the sound and camera back ends at
    // the first sound, recording or capture.
    bench::report("start", QStringLiteral("loaded with the splash: browser engine %1; sound back end %2; camera back "
                                          "end %3")
                               .arg(among(loaded, {"libQt6WebEngine", "libQt6WebView", "libQt6Pdf"}))
                               .arg(among(loaded, {"libpulse", "libasound", "libpipewire", "libjack"}))
                               .arg(among(loaded, {"libgst", "libv4l", "libffmpegmediaplugin",
                                                   "libgstreamermediaplugin", "libQt6MultimediaQuick"})));
});
