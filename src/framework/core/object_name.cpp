/*
 * Asks a scene object or a component for its name directly, and looks up a "name" field through
 * the class of anything else.
 */
#include "framework/core/object_name.h"

#include "platform/core/class.h"
#include "platform/scene/scene_object.h"

namespace VelKit {

using namespace Platform;

std::string ObjectName(const Ref<Object>& object) {
    if (const auto node = object.As<SceneObject>()) return node->Name();
    if (const auto component = object.As<Component>()) return component->Name();
    const Field* name = object->GetClass().FindField("name");
    return name ? name->Get(object).ToString() : "";
}

}  // namespace VelKit
