#include "bench/Bench.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

QHash<QString, QString>& options()
{
    static QHash<QString, QString> all;
    return all;
}

std::vector<Entry>& registry()
{
    static std::vector<Entry> all;
    return all;
}

std::chrono::microseconds cpuOf(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto micros = [](const timeval& time) { return qint64(time.tv_sec) * 1'000'000 + time.tv_usec; };
    return std::chrono::microseconds(micros(usage.ru_utime) + micros(usage.ru_stime));
}

} // namespace

Registration::Registration(QString name, std::function<void()> run)
{
    registry().push_back({std::move(name), std::move(run)});
}

std::vector<Entry> entries()
{
    std::vector<Entry> sorted = registry();
    std::ranges::sort(sorted, {}, &Entry::name);
    return sorted;
}

void report(const QString& name, const QString& text)
{
    std::printf("%s: %s\n", qPrintable(name), qPrintable(text));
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
