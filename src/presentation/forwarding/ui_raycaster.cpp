/*
 * Looks under the pointer at each new press and calls BreakEvent unless a hit is itself a listed
 * object; a hit on its child alone does not count.
 */
#include "presentation/forwarding/ui_raycaster.h"

#include "platform/input/input.h"
#include "platform/ui/events/event_system.h"

namespace Halmora {

using namespace Platform;

void UIRaycaster::OnUpdate() {
    if (!Input::PointerWentDown()) return;
    const auto isWatched = [&](const UiHit& hit) { return std::ranges::count(_monitorElements, hit.object) > 0; };
    if (std::ranges::any_of(EventSystem::RaycastAll(Input::PointerPosition()), isWatched)) return;
    if (const Callback report = BreakEvent) report();
}

}  // namespace Halmora
