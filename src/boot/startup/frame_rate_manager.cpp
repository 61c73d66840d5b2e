/*
 * Averages the frame rate over a sliding window, as the number of stored frame times divided by
 * their running sum.
 */
#include "boot/startup/frame_rate_manager.h"

#include "platform/core/clock.h"

namespace Halmora {

using namespace Platform;

void FrameRateManager::OnUpdate() {
    constexpr float kWindowSeconds = 30;
    constexpr int kFramesPerReading = 30;

    // Trimming comes before adding, so the window can exceed its limit by the newest frame.
    while (sum >= kWindowSeconds) {
        sum -= durations.front();
        durations.pop_front();
    }
    sum += durations.emplace_back(Clock::UnscaledDeltaTime());
    if (Clock::FrameCount() % kFramesPerReading == 0 && sum > 0) fps30 = static_cast<float>(durations.size()) / sum;
}

}  // namespace Halmora
