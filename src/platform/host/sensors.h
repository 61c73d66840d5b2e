#pragma once

#include <cstdint>

// On a desktop these are plain values, which a test or a driver sets. Main thread only.
namespace Platform {

/// As a phone's battery service reports it.
struct Battery {
    static Battery& Current();

    int32_t batteryCharge = 3'000'000;  ///< In µAh, though some devices give mAh.
    int32_t batteryCurrent = 450'000;   ///< In µA, though some devices give mA.
    int32_t batteryPercent = 75;
    int32_t batteryMillivolts = 3900;
    bool batteryCharging = false;
};

struct Location {
    enum class Status { Stopped, Initializing, Running, Failed };

    static Location& Current();

    /// Accuracy and distance are in metres.
    void Start(float desiredAccuracy, float updateDistance);
    void Stop() { startedAt = -1; }
    Status GetStatus() const;

    bool locationEnabled = true;  ///< By the user.
    bool locationFails = false;
    float locationDelay = 0.5f;  ///< Seconds to the first fix.
    float latitude = 30.66f;
    float longitude = 104.06f;

private:
    double startedAt = -1;
};

}  // namespace Platform
