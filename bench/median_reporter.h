// Google Benchmark's console report, on the error stream, that also keeps each case's median
// real and CPU times, so that a benchmark's main can print how its cases compare on its standard
// output.
// Cases must run with repetitions for a median to exist; a case that failed has none.
#pragma once

#include <benchmark/benchmark.h>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace huemill::bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    // The table of every case goes to the error stream, so that the figures a benchmark prints
    // last are all its standard output; colours only on a terminal.
    MedianReporter()
        : ConsoleReporter(isatty(STDERR_FILENO) ? OO_Defaults : OO_Tabular) {
        SetOutputStream(&std::cerr);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"
                && !run.error_occurred) {
                const std::string name = run.run_name.function_name + '/' + run.run_name.args;
                const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
                m_seconds[name] = run.GetAdjustedRealTime() / unit;
                m_cpuSeconds[name] = run.GetAdjustedCPUTime() / unit;
            }
        }
    }

    // The median real time of a case, by its function name and arguments ("step/0").
    std::optional<double> seconds(const std::string& name) const { return find(m_seconds, name); }
    // The median CPU time: of the process for cases that measure it, else of the main thread.
    std::optional<double> cpuSeconds(const std::string& name) const {
        return find(m_cpuSeconds, name);
    }

private:
    static std::optional<double> find(
        const std::map<std::string, double>& times, const std::string& name) {
        const auto found = times.find(name);
        if (found == times.end())
            return std::nullopt;
        return found->second;
    }

    std::map<std::string, double> m_seconds;
    std::map<std::string, double> m_cpuSeconds;
};

// Runs the registered cases with this reporter after Google Benchmark has read its options.
// Repetitions of the cases are interleaved by default, so that a change in the machine's load
// during the run falls on every case alike; an option given on the command line wins.
inline int runBenchmarks(int argc, char** argv, MedianReporter& reporter) {
    std::vector<char*> arguments(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace huemill::bench
