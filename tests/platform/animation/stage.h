/*
 * Builds living scene objects from JSON for the animation tests and compares points by distance.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/json/json.h"
#include "platform/scene/template.h"

namespace Testing {

/// A living copy of the template.
inline Platform::Ref<Platform::SceneObject> Stage(std::string_view json) {
    return Instantiate(Platform::ReadTemplate(Platform::ParseJson(json), "stage"));
}

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    // Errors on the axes add up: 0.0007 on each of the three already fails.
    return glm::distance(arg, Platform::Vec3(x, y, z)) < 1e-3f;
}

}  // namespace Testing
