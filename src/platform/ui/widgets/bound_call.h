#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Platform {

/// A listener that a template can hold: {"target": "panel", "method": "OnCloseButton"}.
struct BoundCall {
    Ref<SceneObject> target;
    std::string method;

    /// Calls the method, without arguments, on the first of the target's components that has it. Throws `KeyError`
    /// when none has, and does nothing once the target is gone.
    void operator()() const;
};

}  // namespace Platform
