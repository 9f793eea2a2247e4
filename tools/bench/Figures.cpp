/*
 * Keeps the summary's lines and each benchmark's time, which the reporter collects as runs finish.
 */
#include "Figures.h"

namespace bench {

std::vector<Figure>& figures()
{
    static std::vector<Figure> all;
    return all;
}

std::map<std::string, double>& times()
{
    static std::map<std::string, double> all;
    return all;
}

double timeOf(const std::string& name)
{
    // Names are sorted, so the first one not below the prefix is the only candidate that needs
    // checking.
    const auto found = times().lower_bound(name);
    return found != times().end() && found->first.starts_with(name) ? found->second : 0;
}

void Reporter::ReportRuns(const std::vector<Run>& runs)
{
    // Aggregates are skipped. A run of 2.5 ms is stored as 2.5 * 1e9 / 1e3 = 2,500,000 ns.
    for (const Run& run : runs)
        if (run.run_type == Run::RT_Iteration)
            times()[run.benchmark_name()] =
                run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
}

} // namespace bench
