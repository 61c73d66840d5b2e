#include "fishing/shell/object_pool.h"

#include "fishing/shell/asset.h"
#include "platform/core/lasting.h"

namespace Fish {

ObjectPool& ObjectPool::GetInstance() {
    static Platform::Lasting<ObjectPool> pool;
    return *pool;
}

Ref<SceneObject> ObjectPool::GetTemplate(Text templateName, Text bundleName, Text assetName,
                                         const Ref<SceneObject>& parent) {
    Ref<SceneObject> instance;
    if (const auto pool = pools.find(templateName); pool != pools.end()) {
        for (auto& parked = pool->second; !instance && !parked.empty(); parked.pop_front()) instance = parked.front();
    }
    if (!instance) return Asset::LoadTemplate(parent, bundleName, assetName);

    instance->SetActive(true);
    instance->SetParent(parent, Platform::Keep::World);
    return instance;
}

void ObjectPool::RecycleTemplate(Text templateName, const Ref<SceneObject>& instance) {
    instance->SetActive(false);
    pools[templateName].push_back(instance);
}

}  // namespace Fish
