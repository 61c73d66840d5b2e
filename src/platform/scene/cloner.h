#pragma once

#include "platform/scene/scene_object.h"

namespace Platform {

/// Copies trees into the scene.
class Cloner {
public:
    /// `component`, when given, lies on the original, and is replaced by its copy.
    static Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent, Keep keep,
                                        Ref<Component>* component = nullptr);

    /// The copies of the original's children become roots.
    static void InstantiateChildren(const SceneObject& original);

private:
    static Ref<SceneObject> CopyTree(const SceneObject& original, Ref<Component>* component);
    /// Adds to `holders` the copied components that have references to remap, parents first.
    static Ref<SceneObject> CopyObject(const SceneObject& original, std::vector<Component*>& holders);
    static Object* TwinOf(Object* object);
    static void ForgetTwins(const SceneObject& original);
};

}  // namespace Platform
