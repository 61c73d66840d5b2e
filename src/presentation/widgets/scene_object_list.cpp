/*
 * Finds objects in a template's list by name or by index, and logs a warning for a miss.
 */
#include "presentation/widgets/scene_object_list.h"

#include "fishing/shell/game_logger.h"

namespace Halmora {

using namespace Platform;
using Fish::GameLogger;

Ref<SceneObject> SceneObjectList::GetCacheObject(std::string_view name) const {
    for (const Ref<SceneObject>& object : CacheObjects) {
        if (object && object->Name() == name) return object;
    }
    GameLogger::LogWarning("Not found cached game object by name: " + std::string(name));
    return {};
}

Ref<SceneObject> SceneObjectList::GetCacheObject(int index) const {
    // A negative index counts as a miss. An entry within range is returned as it is, even if its
    // handle is empty.
    if (index >= 0 && index < std::ssize(CacheObjects)) return CacheObjects[index];
    GameLogger::LogWarningFormat("Not found cached game object by index: {0}", index);
    return {};
}

}  // namespace Halmora
