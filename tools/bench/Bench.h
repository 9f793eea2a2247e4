#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

namespace bench {

/// One entry of the bench: it measures its figure and the reference beside it, and prints both.
struct Entry {
    QString name;
    std::function<void()> run;
};

/// Every entry, in the order of their names.
std::vector<Entry> entries();

struct Registration {
    Registration(QString name, std::function<void()> run);
};

/// Prints one line of figures: "NAME: TEXT".
void report(const QString& name, const QString& text);

/// CPU time, user and system, of this process and of its children that have ended.
std::chrono::microseconds ownCpu();
std::chrono::microseconds childrenCpu();

/// CPU time that every thread of the running process `pid` has had so far, from the scheduler's count.
std::chrono::nanoseconds processCpu(qint64 pid);

/// A way to start the program as a child that does one job, for entries that measure a process of their own:
/// `zelvo-bench FLAG ARGUMENT...` runs `run` with the arguments and exits with what it gives.
struct ChildMode {
    ChildMode(QString flag, std::function<int(const QStringList& arguments)> run);
};
/// The mode of that flag; null when none.
const std::function<int(const QStringList&)>* childMode(const QString& flag);

/// The median of a few measurements.
double median(std::vector<double> values);

/// Runs the event loop for that long.
void runFor(std::chrono::milliseconds span);

/// An option given as --NAME=VALUE, or the fallback.
double option(const QString& name, double fallback);
void setOption(const QString& name, const QString& value);

/// The program itself, for entries that measure a process of their own making.
QString self();

} // namespace bench

#define ZELVO_BENCH_JOIN(a, b) a##b
#define ZELVO_BENCH_NAME(line) ZELVO_BENCH_JOIN(bench_, line)

/// Adds an entry: `ZELVO_BENCH("chat", [] { ... bench::report(...); });`
#define ZELVO_BENCH(name, ...) static const ::bench::Registration ZELVO_BENCH_NAME(__LINE__)(name, __VA_ARGS__)
