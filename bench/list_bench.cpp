#include "harness.h"
#include "support/list_stage.h"

namespace {

/// Sweeps to and fro over 90 rows in the middle of the list, so that both lengths show and hide as many.
Bench::Ratio::Function ScrollRows(int32_t rows) {
    return [=](benchmark::State& state) {
        constexpr int kPitch = 55, kSweep = 90 * kPitch, kStep = 30;
        const Testing::ListStage stage(true, 1);
        stage.list->UpdateData(Testing::ListStage::Numbers(rows));
        const int start = (rows * kPitch - kSweep) / 2;
        int travelled = 0;
        for (auto _ : state) {
            travelled = (travelled + kStep) % (2 * kSweep);
            stage.Scroll(static_cast<float>(start + std::abs(travelled - kSweep)));
        }
    };
}

const Bench::Ratio kScroll("list.scroll", 1.2, ScrollRows(10'000), ScrollRows(100));

}  // namespace
