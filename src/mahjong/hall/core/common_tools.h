#pragma once

#include "mahjong/vocabulary.h"
#include "platform/scene/scene_object.h"

/// The hall's two names for `SceneObject::GetOrAddComponent`.
namespace Halmora {

namespace CommonTools {
template <class T>
Ref<T> AddComponent(const Ref<SceneObject>& object) {
    return object->GetOrAddComponent<T>();
}
}  // namespace CommonTools

namespace MJExtensions {
template <class T>
Ref<T> GetOrAddCommont(const Ref<SceneObject>& object) {
    return object->GetOrAddComponent<T>();
}
}  // namespace MJExtensions

}  // namespace Halmora
