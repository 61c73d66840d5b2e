#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

/// The one scene: everything that is alive. A scene file is a template whose root's children become the scene's roots.
namespace Platform::Scene {

/// The name that was last loaded.
const std::string& Name();

/// A copy of the roots, in order, persistent ones included.
std::vector<Ref<SceneObject>> Roots();

/// The first active object with this name, or at this path ("a/b" from anywhere, "/a/b" from a root).
Ref<SceneObject> Find(std::string_view nameOrPath);
Ref<SceneObject> FindWithTag(std::string_view tag);

/// The components of that class on active objects.
template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : Roots()) {
        if (!includeInactive && !root->IsActiveSelf()) continue;
        for (Ref<T>& component : root->GetComponentsInChildren<T>(includeInactive))
            found.push_back(std::move(component));
    }
    return found;
}

template <class T>
Ref<T> FindComponent() {
    const std::vector<Ref<T>> found = FindComponents<T>();
    return found.empty() ? Ref<T>() : found.front();
}

enum class LoadMode {
    Single,    ///< What is not persistent is destroyed first.
    Additive,  ///< Nothing is.
};

/// Gives the template of the scene of that name, or an empty handle when it has none.
using Source = Delegate<Ref<SceneObject>(std::string_view name)>;

/// Sources are asked newest first.
void AddSource(Source source);
void RemoveSource(const Source& source);

/// Loads the scene at the start of the next frame. When no source has it, that is logged, the operation fails, and
/// the current scene stays.
Ref<Operation> Load(std::string name, LoadMode mode = LoadMode::Single);
/// The same, from a template that is at hand.
Ref<Operation> Load(std::string name, Ref<SceneObject> contents, LoadMode mode = LoadMode::Single);

/// Raised with the scene's name after its creation and enable hooks, and before its start hooks.
Chain<const std::string&>& OnLoaded();

/// For the frame loop.
void RunPendingLoads();

}  // namespace Platform::Scene
