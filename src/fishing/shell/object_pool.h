#pragma once

#include <deque>
#include <unordered_map>

#include "fishing/vocabulary.h"

namespace Fish {

/// Parks instances of templates for reuse, under keys that the callers choose. Main thread only.
class ObjectPool {
public:
    using Text = const std::string&;

    static ObjectPool& GetInstance();

    /// The oldest instance parked under `templateName`, which keeps its world placement under the parent; or else a
    /// new one from `Asset::LoadTemplate`.
    Ref<SceneObject> GetTemplate(Text templateName, Text bundleName, Text assetName, const Ref<SceneObject>& parent);
    /// The instance's `T`, which is added when it has none.
    template <class T>
    Ref<T> GetTemplate(Text templateName, Text bundleName, Text assetName, const Ref<SceneObject>& parent) {
        const Ref<SceneObject> instance = GetTemplate(templateName, bundleName, assetName, parent);
        return instance ? instance->GetOrAddComponent<T>() : Ref<T>();
    }

    /// Deactivates the instance and parks it where it is, so that it still goes with its parent or scene.
    void RecycleTemplate(Text templateName, const Ref<SceneObject>& instance);

private:
    std::unordered_map<std::string, std::deque<Ref<SceneObject>>> pools;
};

}  // namespace Fish
