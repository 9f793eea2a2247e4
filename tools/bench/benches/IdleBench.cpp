// Idle on a screen: the CPU of a window that shows it and is left alone.

#include "bench/Bench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

/// The share of one core, in percent, that `program` uses for a few seconds once `warmUp` has passed.
double idleShare(const QString& program, const QStringList& arguments,
                 std::chrono::milliseconds warmUp = std::chrono::milliseconds(1500))
{
    // The child ends by a kill, so what it stores goes in a folder that this side removes.
    const QTemporaryDir home;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZELVO_HOME", home.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForStarted(5000))
        return -1;
    bench::runFor(warmUp);
    const qint64 before = bench::processCpu(child.processId()).count();
    QElapsedTimer wall;
    wall.start();
    bench::runFor(std::chrono::milliseconds(3000));
    const qint64 used = bench::processCpu(child.processId()).count() - before;
    const double share = 100.0 * double(used) / double(wall.nsecsElapsed());
    child.kill(); // this child alone, by its id
    child.waitForFinished(5000);
    return share;
}

} // namespace

ZELVO_BENCH("idle", [] {
    const double empty = idleShare(bench::self(), {"--empty-window"});
    const QString gallery = QFileInfo(bench::self()).dir().filePath("zelvo-gallery");
    if (!QFileInfo::exists(gallery)) {
        bench::report("idle", "zelvo-gallery, which shows the panels, is not built");
        return;
    }
    // The main screen comes after the splash's two seconds and the start call; the figure begins once it rests.
    const double mainScreen =
        idleShare(gallery, {"--running-clock", "MainControllerView.default"}, std::chrono::milliseconds(6000));
    QStringList shares;
    for (const char* scene :
         {"Chat", "Ads", "MenuList.channel", "ScheduleList", "CustomerMenu.loggedIn", "PlayerControl"})
        shares << QStringLiteral("%1 %2 %").arg(scene).arg(idleShare(gallery, {"--running-clock", scene}), 0, 'f', 3);
    bench::report("idle",
                  QStringLiteral("the main screen, nothing playing, %1 %; its panels, as the gallery shows them "
                                 "with their timers running and the stand-ins in the same process: %2; an "
                                 "empty Qt Quick window: %3 % (goal under 1 % of a core)")
                      .arg(mainScreen, 0, 'f', 3)
                      .arg(shares.join("; "))
                      .arg(empty, 0, 'f', 3));
});
