/*
 * Keeps two sliding windows of frame times and publishes their rates in static fields, trimming
 * old frames before it adds the new one.
 */
#include "fishing/shell/fps.h"

#include "platform/core/clock.h"

namespace Fish {

float FPS::fps1 = 0;
float FPS::fps2 = 0;

void FPS::OnUpdate() {
    if (brief.sum >= 1) brief.DropOldest();
    while (lasting.sum >= 30) lasting.DropOldest();

    const float frameTime = Platform::Clock::UnscaledDeltaTime();
    fps1 = brief.Add(frameTime);
    fps2 = lasting.Add(frameTime);
}

void FPS::Window::DropOldest() {
    sum -= frameTimes.front();
    frameTimes.pop_front();
}

float FPS::Window::Add(float frameTime) {
    frameTimes.push_back(frameTime);
    sum += frameTime;
    // 40 frames that sum to 1 second give 40; a zero sum gives 0 instead of a division by zero.
    return sum > 0 ? static_cast<float>(static_cast<double>(frameTimes.size()) / sum) : 0;
}

}  // namespace Fish
