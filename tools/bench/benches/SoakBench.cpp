// Channel changes for a long while: memory, threads and sockets stay flat. The length is an option:
//   zelvo-bench play.soak --soak-changes=200 --soak-hold=0.5      (seconds of playing after each first picture)
// 30 minutes of playing with changes: --soak-changes=600 --soak-hold=3

#include "bench/Bench.h"
#include "bench/Peers.h"

#include "demo/media/MediaServer.h"
#include "platform/av/Playback.h"
#include "platform/playback/PlaybackSink.h"
#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

namespace {

// One reading of this process's own resources from /proc; a figure that cannot be read stays 0.
struct Usage {
    double rssMb = 0;
    int threads = 0;
    int files = 0;
    int sockets = 0;
};

// VmRSS is given in kB, so 204800 becomes 200 MB. The kernel keeps one directory per thread under
// task and one link per open descriptor under fd, so counting entries counts threads and files.
Usage usage()
{
    Usage now;
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                now.rssMb = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    now.threads = int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    // System belongs in the filter because descriptors of sockets and pipes do not lead to regular
    // files; with Files alone they would be missed.
    const QStringList files = QDir("/proc/self/fd").entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    now.files = int(files.size());
    // A socket's link reads like socket:[4711], and Qt may put the directory before it, so the
    // text is looked for anywhere in the target.
    for (const QString& file : files)
        now.sockets += QFileInfo("/proc/self/fd/" + file).symLinkTarget().contains("socket:") ? 1 : 0;
    return now;
}

/// Runs the event loop until `done`, or for at most `limit`.
bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limit.count())
        bench::runFor(std::chrono::milliseconds(10));
    // Asked once more after the loop, so that a condition met during the last 10 ms slice still
    // counts; false means the limit ran out.
    return done();
}

QString describe(const Usage& usage)
{
    return QStringLiteral("%1 MB, %2 threads, %3 files of which %4 sockets")
        .arg(usage.rssMb, 0, 'f', 1)
        .arg(usage.threads)
        .arg(usage.files)
        .arg(usage.sockets);
}

} // namespace

ZELVO_BENCH("play.soak", [] {
    const int changes = int(bench::option("soak-changes", 200));
    // The option is in seconds and may be a fraction: 0.5 becomes 500 ms.
    const auto hold = std::chrono::milliseconds(qint64(bench::option("soak-hold", 0.5) * 1000));
    constexpr int WarmUp = 10;

    bench::LivePeers sound;
    const bool withSound = sound.startSound();
    QTemporaryDir folder;
    const QString clip = bench::makeClip(folder.path(), 6);
    demo::MediaServer server;
    if (clip.isEmpty() || !server.listen()) {
        bench::report("play.soak", "no clip or no stand-in media server");
        return;
    }
    const QStringList names{"one", "two", "three"};
    for (const char* application : {"east", "west"})
        for (const QString& name : names)
            server.application(application).live[name] = clip;

    // As the main player does: a channel on another application gets a new connection, one on the same a new
    // stream; the playback stays.
    av::Playback playback;
    playback::PlaybackSink sink(playback);
    QPointer<rtmp::Connection> connection;
    QString connectedTo;
    QPointer<rtmp::Stream> stream;
    qint64 shown = 0;
    QObject::connect(&playback, &av::Playback::frameChanged, [&] { ++shown; });

    // Taken with the server and the playback already made but nothing connected, which makes it
    // the counterpart of the reading after closing.
    const Usage idle = usage();
    Usage start, peak;
    int pictured = 0;
    QElapsedTimer clock;
    clock.start();
    for (int change = 0; change < changes; ++change) {
        // Two changes in a row share an application: 0 and 1 are east, 2 and 3 west, 4 and 5 east
        // again. Every second change therefore needs another connection, while the names go round
        // in threes.
        const QString application = change % 4 < 2 ? "east" : "west";
        if (!connection || connectedTo != application) {
            if (connection) {
                connection->disconnect();
                connection->close();
                connection->deleteLater();
            }
            connection = new rtmp::Connection;
            connectedTo = application;
            connection->connect(server.url(application));
            // A change whose connection is not up in time is left out: no picture is counted and
            // no reading taken.
            if (!runUntil([&] { return connection->isConnected(); }, std::chrono::seconds(5)))
                continue;
        }
        // The sink is shared by successive streams, so the old one lets go of it before closing.
        // The QPointer turns null by itself if the stream was already deleted while the event loop
        // ran.
        if (stream) {
            stream->disconnect();
            stream->setSink(nullptr);
            stream->close();
            stream->deleteLater();
        }
        stream = new rtmp::Stream(connection, connection);
        stream->setBufferTime(1);
        stream->setSink(&sink);
        stream->play(names[change % names.size()], -1);
        // The counter runs on through all changes, so a new picture shows as a rise: from 340
        // before to 341.
        const qint64 before = shown;
        if (runUntil([&] { return shown > before; }, std::chrono::seconds(5)))
            ++pictured;
        bench::runFor(hold);
        const Usage now = usage();
        if (change + 1 == WarmUp)
            start = now;
        // Each figure keeps its own maximum, so the highest values may come from different
        // changes.
        peak.rssMb = std::max(peak.rssMb, now.rssMb);
        peak.threads = std::max(peak.threads, now.threads);
        peak.files = std::max(peak.files, now.files);
        peak.sockets = std::max(peak.sockets, now.sockets);
    }
    // Read while the last stream and connection are still open, as the warm-up reading was, so
    // that the two compare like with like.
    const Usage end = usage();
    delete stream;
    delete connection;
    // Gives the event loop time for deferred deletions and closing sockets before the last
    // reading.
    bench::runFor(std::chrono::seconds(2));
    const Usage closed = usage();
    bench::report("play.soak",
                  QStringLiteral("%1 channel changes in %2 s (sound %3): a picture after %4 of them; "
                                 "after %5 changes %6; at the end %7; highest %8; before the first %9, "
                                 "and after closing the last %10")
                      .arg(changes)
                      .arg(clock.elapsed() / 1000)
                      .arg(withSound ? "on" : "off")
                      .arg(pictured)
                      .arg(WarmUp)
                      .arg(describe(start), describe(end), describe(peak), describe(idle), describe(closed)));
});
