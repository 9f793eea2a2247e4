// Process start to the first painted frame.

#include "bench/Bench.h"

#include <QElapsedTimer>
#include <QProcess>

namespace {

/// The median time, in milliseconds, from starting `program` until it prints `painted`.
double firstFrame(const QString& program, const QStringList& arguments)
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        QProcess child;
        QElapsedTimer timer;
        timer.start();
        child.start(program, arguments);
        bool painted = false;
        while (!painted && child.waitForReadyRead(10'000))
            painted = child.readAll().contains("painted");
        if (painted)
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        child.kill(); // this child alone, by its id
        child.waitForFinished(5000);
    }
    return bench::median(times);
}

} // namespace

ZELVO_BENCH("start", [] {
    const double empty = firstFrame(bench::self(), {"--empty-window"});
    // The client's own start to its painted splash (limit 2x the empty window) joins here with the shell.
    bench::report("start", QStringLiteral("the client's start to its painted splash: not measured yet (the shell is "
                                          "not merged); an empty Qt Quick window: %1 ms (the client's limit: %2 ms)")
                               .arg(empty, 0, 'f', 1)
                               .arg(2 * empty, 0, 'f', 1));
});
