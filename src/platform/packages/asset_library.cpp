#include "platform/packages/asset_library.h"

#include <unordered_set>

#include "platform/core/class.h"
#include "platform/core/lasting.h"
#include "platform/core/ordered_map.h"
#include "platform/core/process.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/files.h"

namespace Platform {
namespace {

/// Tells whether anything but one cache refers into a template. A template's fields point into its own tree, so its
/// handles are counted and the tree's own are taken away.
class TemplateUse {
public:
    static bool IsShared(const SceneObject& root) {
        TemplateUse use;
        use.Gather(root);
        current = &use;
        for (Component* component : use.components) {
            component->GetClass().RemapAuthored(static_cast<Object*>(component), [](Object* target) {
                current->strangers -= static_cast<int>(current->members.contains(target));
                return target;
            });
        }
        return use.strangers > 0;
    }

private:
    void Gather(const SceneObject& node) {
        Count(node);
        for (const Ref<Component>& component : node.ComponentsInPlace()) {
            Count(*component);
            components.push_back(component.Get());
        }
        for (const Ref<SceneObject>& child : node.ChildrenInPlace()) Gather(*child);
    }

    /// One handle is its owner's.
    void Count(const Object& member) {
        members.insert(&member);
        strangers += member.HandleCount() - 1;
    }

    static inline TemplateUse* current = nullptr;
    std::unordered_set<const Object*> members;
    std::vector<Component*> components;
    int strangers = 0;
};

/// Whether the cache that holds this handle can drop it. A template is destroyed first, since it may hold itself.
bool Retire(const Ref<Object>& asset) {
    if (!asset) return true;
    const auto* root = dynamic_cast<const SceneObject*>(asset.Get());
    if (!root) return asset->HandleCount() == 1;
    if (TemplateUse::IsShared(*root)) return false;
    DestroyNow(asset);
    return true;
}

/// Templates that were still in use when their library let go of them.
std::vector<Ref<Object>>& Orphans() {
    static Lasting<std::vector<Ref<Object>>> orphans;
    return *orphans;
}

std::vector<AssetLibrary*>& Libraries() {
    static Lasting<std::vector<AssetLibrary*>> libraries;
    return *libraries;
}

void UnloadAfterScene(const std::string&) { AssetLibrary::UnloadUnusedEverywhere(); }

[[maybe_unused]] const bool kUnloadsAfterScenes = (Scene::OnLoaded() += &UnloadAfterScene, true);

}  // namespace

AssetLibrary::AssetLibrary(std::shared_ptr<const Manifest> manifest, Reader read, Fallback fallback)
    : manifest(std::move(manifest)), read(std::move(read)), fallback(fallback) {
    Libraries().push_back(this);
}

AssetLibrary::~AssetLibrary() {
    std::erase(Libraries(), this);
    ForgetAll();
}

void AssetLibrary::UnloadUnusedEverywhere() {
    // Freeing an asset of one library can leave one of another unused.
    const auto held = [] {
        size_t count = Orphans().size();
        for (const AssetLibrary* library : Libraries()) count += library->loaded.size();
        return count;
    };
    for (size_t before = held() + 1; held() < before;) {
        before = held();
        for (AssetLibrary* library : std::vector(Libraries())) library->UnloadUnused();
    }
    Process::ReturnFreedMemory();
}

std::unique_ptr<AssetLibrary> AssetLibrary::OfFolder(const std::string& folder, Fallback fallback) {
    const auto read = [folder](const AssetRecord& asset) { return Files::Read(Path(folder) / asset.path); };
    return std::make_unique<AssetLibrary>(Manifest::OfFolder(folder), read, fallback);
}

Ref<Object> AssetLibrary::LoadAsset(std::string_view location, const Class& type) {
    if (const AssetRecord* asset = manifest->Find(location, &type)) return Load(*asset, type);
    if (fallback) return fallback().LoadAsset(location, type);
    throw KeyError("There is no asset \"{}\"", location);
}

std::optional<Bytes> AssetLibrary::ReadFile(std::string_view location) {
    if (const AssetRecord* asset = manifest->Find(location)) return read(*asset);
    return fallback ? fallback().ReadFile(location) : std::nullopt;
}

bool AssetLibrary::IsLoaded(const AssetRecord& asset, const Class& type) const {
    return static_cast<bool>(ValueOr(loaded, Key(&asset, ImportedClass(asset.path, type))));
}

Ref<Object> AssetLibrary::Load(const AssetRecord& asset, const Class& type) {
    // A component is not kept here, since its template is.
    if (type.DerivesFrom(Class::Of<Component>())) return ImportAsset({asset.path, {}, *this}, type);

    const Key key(&asset, ImportedClass(asset.path, type));
    if (Ref<Object> known = ValueOr(loaded, key)) return known;
    const Bytes bytes = read(asset);
    if (!importing.insert(key).second) throw FormatError("{} refers to itself", asset.path);
    try {
        const Ref<Object> object = ImportAsset({asset.path, bytes, *this}, type);
        importing.erase(key);
        return loaded[key] = object;
    } catch (...) {
        importing.erase(key);
        throw;
    }
}

void AssetLibrary::UnloadUnused() {
    // Freeing one asset can leave others unused.
    for (size_t freed = 1; freed > 0;) {
        freed = std::erase_if(Orphans(), Retire);
        freed += std::erase_if(loaded, [](const auto& entry) { return Retire(entry.second); });
    }
}

void AssetLibrary::ForgetAll() {
    for (auto& [key, object] : std::exchange(loaded, {})) {
        if (object.As<SceneObject>()) Orphans().push_back(std::move(object));
    }
    UnloadUnused();
}

}  // namespace Platform
