#pragma once

#include <string_view>
#include <vector>

#include "platform/core/class.h"
#include "platform/scene/asset.h"

/// The assets that ship inside the app, and so work before any download: the files below "Resources" in the read-only
/// data folder. A name is a path from there, with or without its extension. Any package's template may refer to them.
///
/// The files in "Scenes", beside it, are the app's own scenes: `Scene::Load` finds them by name.
namespace Platform::Resources {

/// Empty when there is none of that name. Throws when it is broken, or is not of that class.
Ref<Object> Load(std::string_view name, const Class& type);

template <class T = Object>
Ref<T> Load(std::string_view name) {
    return Load(name, Class::Of<T>()).template As<T>();
}

/// Every asset of that class at any depth below the folder, by name.
std::vector<Ref<Object>> LoadAll(std::string_view folder, const Class& type);

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> assets;
    for (const Ref<Object>& asset : LoadAll(folder, Class::Of<T>())) assets.push_back(asset.As<T>());
    return assets;
}

/// Frees the built-in assets that nothing refers to, and what destroyed packages have left behind.
void UnloadUnused();

AssetSource& Source();

}  // namespace Platform::Resources
