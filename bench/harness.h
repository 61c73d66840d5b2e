#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

/// A benchmark is some work beside its baseline: the plainest honest code for the same result.
///
///     void Work(benchmark::State& state) { SetUp(); for (auto _ : state) Do(); }
///     const Bench::Ratio kRatio("scene.idle", 1.5, Work, Baseline);
namespace Bench {

struct Ratio {
    using Function = std::function<void(benchmark::State&)>;

    /// `goal` is the most that the work's time may be, over the baseline's. Both are timed by the wall clock, several
    /// times in turn, and the quickest run of each counts. Each function must leave nothing behind in the scene.
    /// A benchmark with several cases names each "NAME/CASE", and its ratio is the worst of them.
    Ratio(std::string name, double goal, Function work, Function baseline);
};

}  // namespace Bench
