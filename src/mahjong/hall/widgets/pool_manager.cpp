/*
 * Lends out inactive objects by name, first in, first out. Each pool has a node below one
 * persistent root, and both are created on first use, so no caller has to set up a pool
 * beforehand.
 */
#include "mahjong/hall/widgets/pool_manager.h"

namespace Halmora {

void PoolManager::CreatePool(const std::string& name) {
    if (!rootPool) {
        rootPool = SceneObject::Create("pool");
        rootPool->MakePersistent();
        rootPool->SetLocalPosition({30000, 0, 0});
    }
    if (!pools[name].node) pools[name].node = SceneObject::Create("pool" + name, rootPool);
}

void PoolManager::PushObj(const Ref<SceneObject>& object, const std::string& name) {
    CreatePool(name);
    object->SetParent(pools[name].node);
    object->SetActive(false);
    pools[name].objects.push_back(object);
}

Ref<SceneObject> PoolManager::GetObj(const std::string& name, const Ref<SceneObject>& sample) {
    CreatePool(name);
    auto& objects = pools[name].objects;
    // The clone does not enter the queue; it belongs to the pool only once it is passed to
    // `PushObj`.
    if (objects.empty()) return Platform::Instantiate(sample);
    const Ref<SceneObject> oldest = objects.front();
    objects.pop_front();
    return oldest;
}

}  // namespace Halmora
