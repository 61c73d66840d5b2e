/*
 * Ties a scene component to its counterpart in the rules module: creation asks the manager for the
 * counterpart, and destruction gives it back if one was asked for.
 */
#include "fishing/shell/hotupdate/hot_update_behaviour.h"

#include "fishing/shell/hotupdate/hot_update_manager.h"
#include "platform/core/log.h"

namespace Fish {

using namespace Platform;

void HotUpdateBehaviour::AwakeBehaviour(std::string className) {
    if (className.empty()) return;
    if (isBacked) return Log::Warning("HotUpdateBehaviour {} is initialized.", ClassName);
    // Returns with isBacked still false, so a later call can try again.
    if (!HotUpdateManager::IsValid) return Log::Error("HotUpdateManager is not Valid! : {}", className);

    ClassName = className;
    // Set before the module is called, so that a nested AwakeBehaviour ends in the warning above
    // and not in a second object.
    isBacked = true;
    HotUpdateManager::Instance().CreateHotBehaviour(this, className);
}

void HotUpdateBehaviour::OnDestroy() {
    if (isBacked && HotUpdateManager::IsValid) HotUpdateManager::Instance().DestroyHotBehaviour(this);
}

Ref<SceneObject> HotUpdateBehaviour::GetCacheObject(std::string_view name) const {
    for (const Ref<SceneObject>& object : CacheObjects) {
        // Empty handles are skipped, and the first of several equal names wins.
        if (object && object->Name() == name) return object;
    }
    Log::Warning("Not found cached game object by name: {}", name);
    return nullptr;
}

Ref<SceneObject> HotUpdateBehaviour::GetCacheObject(int32_t index) const {
    // With three cached objects, 0 to 2 are accepted, while -1 and 3 are logged.
    if (index >= 0 && index < std::ssize(CacheObjects)) return At(CacheObjects, index);
    Log::Warning("Not found cached game object by index: {}", index);
    return nullptr;
}

}  // namespace Fish
