#pragma once

#include "framework/vocabulary.h"
#include "platform/scene/routine.h"

namespace VelKit {

/// Runs a callback later, as a routine on one persistent object. Main thread only.
class WaitTimeManager {
public:
    /// After that many scaled seconds.
    static Platform::RoutineHandle WaitTime(float time, Callback callback);
    /// With no frame to wait for, the callback runs inside this call.
    static Platform::RoutineHandle WaitFrame(int32_t frame, Callback callback);
    /// Stops the wait, and empties the handle.
    static void CancelWait(Platform::RoutineHandle& handle);
};

}  // namespace VelKit
