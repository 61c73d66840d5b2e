#pragma once

#include "platform/core/object.h"

namespace Platform {

/// Ends the life of a scene object (with all on and below it), a component or an asset at the end of the frame, or of
/// the first frame after `delay` scaled seconds. Until then nothing changes. Of several requests the earliest wins.
/// An empty handle or a destroyed object is ignored. `DestroyNow` does it inside the call.
void Destroy(const Ref<Object>& object, float delay = 0);

/// For the frame loop.
void DestroyDueObjects();

}  // namespace Platform
