/*
 * Keeps the frame times as plain values for the main thread, and the stepped real time and date as
 * atomics that other threads may read. The frame loop calls `BeginFrame` once and then
 * `NextFixedStep` until it gives false, which uses up the scaled time in fixed steps.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace Platform::Clock {

namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct Frame {
    double time = 0;
    double unscaledTime = 0;
    // Scaled time that no fixed step has used yet; what is left carries over to the next frame.
    double unsteppedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t count = 0;
    bool inFixedStep = false;
};

struct Stepped {
    std::atomic<bool> isOn = false;
    std::atomic<double> realTime = 0;
    std::atomic<int64_t> utcAtZero = 0;
};

constinit Frame frame;
constinit Stepped stepped;

}  // namespace

float DeltaTime() { return frame.inFixedStep ? kFixedDeltaTime : frame.delta; }
float UnscaledDeltaTime() { return frame.unscaledDelta; }
double Time() { return frame.time; }
double UnscaledTime() { return frame.unscaledTime; }
int64_t FrameCount() { return frame.count; }
float TimeScale() { return frame.scale; }
// Negative numbers and NaN fail the comparison and stop scaled time, as 0 does.
void SetTimeScale(float scale) { frame.scale = scale > 0 ? std::min(scale, 100.f) : 0; }

double RealTime() {
    if (stepped.isOn) return stepped.realTime;
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int64_t UtcMilliseconds() {
    if (stepped.isOn) return stepped.utcAtZero + std::llround(stepped.realTime * 1000);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void UseSteppedTime(int64_t utcMilliseconds) {
    stepped.realTime = frame.unscaledTime;
    stepped.utcAtZero = utcMilliseconds - std::llround(frame.unscaledTime * 1000);
    // Set last, so that a thread which sees the switch also sees both values. At unscaled time 2.5
    // with a date of 10000, `utcAtZero` is 7500, and the date goes on from 10000.
    stepped.isOn = true;
}

bool IsStepped() { return stepped.isOn; }

void BeginFrame(double realSeconds) {
    const double scaled = std::min(realSeconds, kLongestFrame) * frame.scale;
    frame.delta = static_cast<float>(scaled);
    frame.unscaledDelta = static_cast<float>(realSeconds);
    frame.time += scaled;
    frame.unsteppedTime += scaled;
    frame.unscaledTime += realSeconds;
    ++frame.count;
    stepped.realTime = frame.unscaledTime;
}

bool NextFixedStep() {
    // With 0.05 s waiting, two calls give true and the third gives false with 0.01 s left. That
    // last call also ends the step; stopping earlier would leave `DeltaTime` at the fixed length.
    frame.inFixedStep = HasReached(frame.unsteppedTime, kFixedDeltaTime);
    if (frame.inFixedStep) frame.unsteppedTime -= kFixedDeltaTime;
    return frame.inFixedStep;
}

}  // namespace Platform::Clock
