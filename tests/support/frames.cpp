#include "support/frames.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/core/clock.h"
#include "platform/scene/frame_loop.h"

namespace Testing {

using namespace Platform;

namespace {

void Step(double seconds) {
    if (!Clock::IsStepped()) Clock::UseSteppedTime(Clock::UtcMilliseconds());
    FrameLoop::Step(seconds);
}

}  // namespace

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Step(kFrameSeconds);
}

void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool RunUntil(const std::function<bool()>& condition, double realSeconds) {
    // The game's clock never outruns the machine's, so a busy machine cannot trip the game's own time limits.
    constexpr std::chrono::duration<double> kPause(0.002);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPause);
        Step(kPause.count());
    }
    return true;
}

}  // namespace Testing
