/*
 * Holds what the bench's entries share: the registries of entries, child modes and options, CPU
 * readings from the system, and small helpers for timing and output. Registration objects fill the
 * registries as they are constructed, and the lookups read them later.
 */
#include "bench/Bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace bench {
namespace {

QHash<QString, QString>& options()
{
    static QHash<QString, QString> all;
    return all;
}

std::vector<Entry>& registry()
{
    // Built on first use, since static Registration objects in other source files may be
    // constructed before this file's own statics.
    static std::vector<Entry> all;
    return all;
}

std::chrono::microseconds cpuOf(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    // Seconds and microseconds become one count: 1 s and 250,000 µs give 1,250,000.
    const auto micros = [](const timeval& time) { return qint64(time.tv_sec) * 1'000'000 + time.tv_usec; };
    return std::chrono::microseconds(micros(usage.ru_utime) + micros(usage.ru_stime));
}

std::map<QString, std::function<int(const QStringList&)>>& modes()
{
    static std::map<QString, std::function<int(const QStringList&)>> all;
    return all;
}

} // namespace

ChildMode::ChildMode(QString flag, std::function<int(const QStringList&)> run)
{
    modes()[std::move(flag)] = std::move(run);
}

const std::function<int(const QStringList&)>* childMode(const QString& flag)
{
    const auto found = modes().find(flag);
    // The pointer stays valid while further modes are added, since a map does not move its
    // elements.
    return found == modes().end() ? nullptr : &found->second;
}

std::chrono::nanoseconds processCpu(qint64 pid)
{
    qint64 total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + "/" + task + "/schedstat");
        // The first field is the time on the CPU in nanoseconds. A thread that ended after the
        // listing has no file left and adds nothing.
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toLongLong();
    }
    return std::chrono::nanoseconds(total);
}

Registration::Registration(QString name, std::function<void()> run)
{
    registry().push_back({std::move(name), std::move(run)});
}

std::vector<Entry> entries()
{
    // Sorts a copy, as the order of registration across source files is not fixed.
    std::vector<Entry> sorted = registry();
    std::ranges::sort(sorted, {}, &Entry::name);
    return sorted;
}

void report(const QString& name, const QString& text)
{
    std::printf("%s: %s\n", qPrintable(name), qPrintable(text));
    // Shows the line at once even when the output goes to a pipe or file.
    std::fflush(stdout);
}

std::chrono::microseconds ownCpu()
{
    return cpuOf(RUSAGE_SELF);
}

std::chrono::microseconds childrenCpu()
{
    return cpuOf(RUSAGE_CHILDREN);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // For an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
    return values[values.size() / 2];
}

void runFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

double option(const QString& name, double fallback)
{
    bool ok = false;
    const double value = options().value(name).toDouble(&ok);
    // A missing option and one that is not a number both give the fallback.
    return ok ? value : fallback;
}

void setOption(const QString& name, const QString& value)
{
    options().insert(name, value);
}

QString self()
{
    return QCoreApplication::applicationFilePath();
}

} // namespace bench
