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
    /// The copied components that need another look, parents first.
    struct Pending {
        std::vector<Component*> holders;    ///< Those with references to remap.
        std::vector<Component*> attachers;  ///< Those with an attach hook to run; the others count as attached.
    };

    static Ref<SceneObject> CopyTree(const SceneObject& original, Ref<Component>* component, Pending& pending);
    static Ref<SceneObject> CopyObject(const SceneObject& original, Pending& pending);
    /// Null when the object or component lies outside the tree being copied.
    static SceneObject* CopyOf(const SceneObject& original);
    static Component* CopyOf(const Component& original);
    static Object* TwinOf(Object* object);

    /// Each copy has its own number, so that the twins that an earlier one left behind are known to be stale.
    static inline uint64_t copies = 0;
    static inline uint64_t current = 0;
};

}  // namespace Platform
