#pragma once

#include <cstdint>

/// All time comes from here, so that a test steps it and never sleeps. Times are in seconds unless named otherwise.
///
/// The frame times stand still during a frame and belong to the main thread. `RealTime` and `UtcMilliseconds` may be
/// read from any thread.
namespace Platform::Clock {

inline constexpr float kFixedDeltaTime = 0.02f;

/// The scaled length of this frame; inside a fixed step, `kFixedDeltaTime`.
float DeltaTime();
float UnscaledDeltaTime();

/// Since the start, up to this frame.
double Time();
double UnscaledTime();
int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

/// Since the start, up to this instant.
double RealTime();
/// Since 1970.
int64_t UtcMilliseconds();

/// Whether a time has come. Frame lengths do not add up exactly, so a hair short counts too.
constexpr bool HasReached(double now, double due) { return now + 1e-6 >= due; }

/// Cuts the clock loose from the machine's: from now on real time and the date advance only with the frames.
void UseSteppedTime(int64_t utcMilliseconds);
bool IsStepped();

/// For the frame loop. A long frame counts in full as unscaled time, but as at most a third of a second of scaled
/// time, so that a stall does not throw the game forward.
void BeginFrame(double realSeconds);
/// For the frame loop: whether another fixed step is due in this frame. The step lasts until the next call.
bool NextFixedStep();

}  // namespace Platform::Clock
