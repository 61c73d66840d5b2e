/*
 * Releases a load, and opens a scene that was held back.
 */
#include "platform/packages/handles.h"

namespace Platform {

void PackageHandle::Release() {
    if (std::exchange(isReleased, true)) return;
    const Ref self(this);
    DropContent();
    // Set before `Fail`, because the wrapper in `OnCompleted` reads it to skip the callback.
    wasAbandoned = !IsDone();
    Fail("The load was released before it ended");
}

void SceneHandle::Resume() {
    isSuspended = false;
    if (const Callback pending = std::exchange(open, nullptr)) pending();
}

}  // namespace Platform
