#include "platform/packages/resources.h"

#include "platform/core/lasting.h"
#include "platform/packages/asset_library.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Platform::Resources {
namespace {

struct BuiltIn {
    std::string folder;
    std::unique_ptr<AssetLibrary> resources;
    std::unique_ptr<AssetLibrary> scenes;
};

/// Lists the folder again only when the read-only data folder has been moved.
BuiltIn& TheBuiltIn() {
    static Lasting<BuiltIn> builtIn;
    if (const std::string folder = Folders::ReadOnly(); folder != builtIn->folder) {
        *builtIn = {folder, AssetLibrary::OfFolder(folder + "/Resources"),
                    AssetLibrary::OfFolder(folder + "/Scenes", &Source)};
    }
    return *builtIn;
}

Ref<Object> LoadFrom(AssetLibrary& library, std::string_view name, const Class& type) {
    const AssetRecord* asset = library.GetManifest().Find(name, &type);
    return asset ? library.Load(*asset, type) : nullptr;
}

Ref<SceneObject> FindScene(std::string_view name) {
    return LoadFrom(*TheBuiltIn().scenes, name, Class::Of<SceneObject>()).As<SceneObject>();
}

[[maybe_unused]] const bool kOffersScenes = (Scene::AddSource(&FindScene), true);

}  // namespace

Ref<Object> Load(std::string_view name, const Class& type) { return LoadFrom(*TheBuiltIn().resources, name, type); }

std::vector<Ref<Object>> LoadAll(std::string_view folder, const Class& type) {
    AssetLibrary& library = *TheBuiltIn().resources;
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::vector<Ref<Object>> assets;
    for (const AssetRecord& asset : library.GetManifest().Assets()) {
        if (asset.path.starts_with(prefix) && CanImport(asset.path, type)) assets.push_back(library.Load(asset, type));
    }
    return assets;
}

void UnloadUnused() {
    TheBuiltIn().scenes->UnloadUnused();
    TheBuiltIn().resources->UnloadUnused();
}

AssetSource& Source() { return *TheBuiltIn().resources; }

}  // namespace Platform::Resources
