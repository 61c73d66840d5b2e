#pragma once

#include "platform/scene/scene_object.h"

namespace Platform {

/// Shows each enabled `Handler` on the collider's object to `tell`, as a boundary.
template <class Handler, class Tell>
void TellHandlers(const Component& collider, const Tell& tell) {
    for (const Ref<Component>& component : collider.Node()->GetComponentsWith<Handler>()) {
        if (component->IsActiveAndEnabled())
            Guard("a contact handler", [&] { tell(dynamic_cast<Handler&>(*component)); });
    }
}

}  // namespace Platform
