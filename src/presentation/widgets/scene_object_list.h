#pragma once

#include "platform/scene/scene_object.h"

namespace Halmora {

/// Objects that a template sets aside for the fishing rules. A miss is logged, and gives an empty handle.
struct SceneObjectList : Platform::Component {
    std::vector<Platform::Ref<Platform::SceneObject>> CacheObjects;

    /// The first of that name that is not destroyed.
    Platform::Ref<Platform::SceneObject> GetCacheObject(std::string_view name) const;
    Platform::Ref<Platform::SceneObject> GetCacheObject(int index) const;
};

}  // namespace Halmora
