#include "platform/host/sensors.h"

#include "platform/core/clock.h"

namespace Platform {

Battery& Battery::Current() {
    static Battery battery;
    return battery;
}

Location& Location::Current() {
    static Location location;
    return location;
}

void Location::Start(float, float) {
    if (startedAt < 0) startedAt = Clock::UnscaledTime();
}

Location::Status Location::GetStatus() const {
    if (startedAt < 0) return Status::Stopped;
    if (!Clock::HasReached(Clock::UnscaledTime(), startedAt + locationDelay)) return Status::Initializing;
    return locationFails || !locationEnabled ? Status::Failed : Status::Running;
}

}  // namespace Platform
