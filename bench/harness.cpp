/*
 * Collects the benchmarks that register themselves before main starts, times each beside its
 * baseline and prints the ratios. A Ratio only adds an entry to a shared list; Run checks the
 * requested names, sorts the list and measures the chosen entries. Each timing goes through Google
 * Benchmark, with a reporter that keeps the seconds. An exception ends in main, which prints it
 * and returns 1, while a missed goal is just marked in the table.
 */
#include "harness.h"

#include <iostream>
#include <limits>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/json/json.h"
#include "platform/scene/frame_loop.h"
#include "platform/storage/files.h"

namespace Bench {

namespace {

constexpr int kRounds = 5;
constexpr double kSecondsPerRun = 0.15;

struct Entry {
    /// Its name without the case.
    std::string Family() const { return name.substr(0, name.find('/')); }

    std::string name;
    double goal;
    Ratio::Function work;
    Ratio::Function baseline;
};

// A static inside a function, because Ratio constants in other source files fill the list during
// static initialisation, whose order across files is not fixed. This way the list exists at its
// first use.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

/// Keeps the time of one iteration, and prints nothing.
struct Stopwatch final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        if (runs.back().error_occurred) throw Platform::Error(runs.back().error_message);
        // The library reports the total over all iterations: 0.15 s over 300 iterations gives
        // 0.0005 s.
        seconds = runs.back().real_accumulated_time / static_cast<double>(runs.back().iterations);
    }

    double seconds = 0;
};

double SecondsPerIteration(const Ratio::Function& function) {
    // The library's list is global. Without this, the filter "." would match the functions of
    // earlier calls and run them again.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("run", function)->UseRealTime()->MinTime(kSecondsPerRun);
    Stopwatch stopwatch;
    benchmark::RunSpecifiedBenchmarks(&stopwatch, ".");
    return stopwatch.seconds;
}

Platform::Json Measure(const Entry& entry) {
    double work = std::numeric_limits<double>::infinity();
    double baseline = work;
    for (int round = 0; round < kRounds; ++round) {
        // Work and baseline alternate, so a slow spell of the machine is likely to touch both, and
        // the minimum drops the disturbed rounds.
        work = std::min(work, SecondsPerIteration(entry.work));
        baseline = std::min(baseline, SecondsPerIteration(entry.baseline));
    }
    const double ratio = work / baseline;
    std::cout << fmt::format("{:<20}{:>14.3f}{:>14.3f}{:>8.2f}{:>8.2f}  {}", entry.name, work * 1e6, baseline * 1e6,
                             ratio, entry.goal, ratio <= entry.goal ? "" : "missed")
              << std::endl;
    return Platform::JsonObject{
        {"ratio", ratio}, {"goal", entry.goal}, {"seconds", work}, {"baselineSeconds", baseline}};
}

int Run(int argc, char** argv) {
    CLI::App app("Runs each benchmark beside its baseline and prints the ratios.");
    std::string out;
    std::vector<std::string> only;
    app.add_option("--out", out, "Also write the ratios to this JSON file");
    app.add_option("names", only, "Run only these benchmarks");
    CLI11_PARSE(app, argc, argv);

    for (const std::string& name : only) {
        // Names are matched without the case: bus.trigger selects both of its cases, while
        // bus.trigger/hall counts as unknown.
        if (std::ranges::count(Entries(), name, &Entry::Family) == 0)
            throw Platform::KeyError("No benchmark is named {}", name);
    }
    std::ranges::sort(Entries(), {}, &Entry::name);
    std::cout << fmt::format("{:<20}{:>14}{:>14}{:>8}{:>8}\n", "benchmark", "work (µs)", "baseline (µs)", "ratio",
                             "goal");
    Platform::JsonObject results;
    for (const Entry& entry : Entries()) {
        if (!only.empty() && std::ranges::count(only, entry.Family()) == 0) continue;
        const Platform::Json measured = Measure(entry);
        Platform::Json& worst = results[entry.Family()];
        // A family seen for the first time has a null entry and takes this result. Later cases
        // replace it only with a higher ratio: after 1.2, a 1.4 is kept and a 1.1 is not.
        if (worst.is_null() || worst.at("ratio").as_double() < measured.at("ratio").as_double()) worst = measured;
    }
    if (!out.empty()) Platform::Files::WriteText(out, Platform::WriteJson(results, {.indented = true}));
    Platform::FrameLoop::ShutDown();
    return 0;
}

}  // namespace

Ratio::Ratio(std::string name, double goal, Function work, Function baseline) {
    Entries().push_back({std::move(name), goal, std::move(work), std::move(baseline)});
}

}  // namespace Bench

int main(int argc, char** argv) try {
    // Set before any benchmark starts video or sound, so that neither a display nor a sound device
    // is needed. The 1 overrides a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    return Bench::Run(argc, argv);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
