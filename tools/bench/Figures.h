#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// One line of the summary: what was measured, the reference it is held against.
struct Figure {
    std::string name;
    std::function<std::string()> measured;
    std::string reference;
};

std::vector<Figure>& figures();

/// The mean real time of each benchmark run, in nanoseconds, by name.
std::map<std::string, double>& times();
/// The time of the run whose name begins with `name` (a run's name carries its options after it); 0 for none.
double timeOf(const std::string& name);

/// Prints as usual and keeps the times for the summary.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
};

void registerMessengerStore();

} // namespace bench
