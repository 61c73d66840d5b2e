#pragma once

#include <string>
#include <string_view>

#include "framework/vocabulary.h"
#include "platform/scene/scene_object.h"

namespace VelKit {

namespace StringExtension {

/// An empty text stays empty.
std::string RemoveLastChar(std::string_view str);

}  // namespace StringExtension

namespace TransformExtension {

/// The first object of that name below the root, level by level. An empty root has none.
Ref<SceneObject> BFSearch(const Ref<SceneObject>& root, std::string_view childName);

/// That object's component.
template <class T>
Ref<T> BFSearch(const Ref<SceneObject>& root, std::string_view childName) {
    const Ref<SceneObject> found = BFSearch(root, childName);
    return found ? found->GetComponent<T>() : Ref<T>();
}

}  // namespace TransformExtension

namespace ObjectExtension {

inline bool IsDestroyed(const Ref<Platform::Object>& o) { return !o; }

}  // namespace ObjectExtension
}  // namespace VelKit
