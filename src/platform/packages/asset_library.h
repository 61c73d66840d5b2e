#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "platform/packages/manifest.h"
#include "platform/scene/asset.h"

namespace Platform {

/// The assets of one manifest as objects, each imported once. What they name is looked for in the same manifest, and
/// then in the fallback. Main thread only.
class AssetLibrary : public AssetSource {
public:
    using Reader = std::function<Bytes(const AssetRecord&)>;
    using Fallback = AssetSource& (*)();

    AssetLibrary(std::shared_ptr<const Manifest> manifest, Reader read, Fallback fallback = nullptr);
    AssetLibrary(const AssetLibrary&) = delete;
    ~AssetLibrary() override;

    /// The files that lie below a folder now, by their paths from it; none when the folder is missing.
    static std::unique_ptr<AssetLibrary> OfFolder(const std::string& folder, Fallback fallback = nullptr);

    const Manifest& GetManifest() const { return *manifest; }

    Ref<Object> LoadAsset(std::string_view location, const Class& type) override;
    std::optional<Bytes> ReadFile(std::string_view location) override;

    Ref<Object> Load(const AssetRecord& asset, const Class& type);
    bool IsLoaded(const AssetRecord& asset, const Class& type) const;
    Bytes Read(const AssetRecord& asset) const { return read(asset); }

    /// Frees the assets that nothing else refers to, also those that any library has forgotten.
    void UnloadUnused();

    /// Later loads import anew. What is still in use stays usable.
    void ForgetAll();

    /// `UnloadUnused` in every library, and the freed memory back to the system. Each scene load does it once the new
    /// scene has been made, so that what only the scene before it used does not stay loaded.
    static void UnloadUnusedEverywhere();

private:
    /// One file can be objects of several classes, such as a texture and a sprite.
    using Key = std::pair<const AssetRecord*, const Class*>;

    std::shared_ptr<const Manifest> manifest;
    Reader read;
    Fallback fallback;
    std::map<Key, Ref<Object>> loaded;
    std::set<Key> importing;
};

}  // namespace Platform
