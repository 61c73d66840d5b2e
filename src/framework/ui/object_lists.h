#pragma once

#include <vector>

#include "framework/core/logging.h"
#include "framework/core/object_name.h"
#include "platform/scene/scene_object.h"

namespace VelKit {

/// Objects that a template lists for its script. Asking for one that is not there logs an error and gives none.
template <class T>
class CachedObjects : public Platform::Component {
public:
    /// The first of that name.
    Ref<T> GetCacheObject(const std::string& name) const {
        for (const Ref<T>& object : CacheObjects) {
            if (object && ObjectName(object) == name) return object;
        }
        VAZizev::LogError("Not found cached game object by name: " + name);
        return {};
    }

    Ref<T> GetCacheObject(int32_t index) const {
        if (index >= 0 && index < std::ssize(CacheObjects)) return CacheObjects[index];
        VAZizev::LogError("Not found cached game object by index: {0}", index);
        return {};
    }

    std::vector<Ref<T>> CacheObjects;
};

class GetSceneObjectLists : public CachedObjects<SceneObject> {};

/// Assets of any kind.
class ObjectLists : public CachedObjects<Platform::Object> {};

}  // namespace VelKit
