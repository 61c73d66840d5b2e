#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/class.h"
#include "platform/packages/downloader.h"
#include "platform/packages/handles.h"
#include "platform/packages/package_parameters.h"
#include "platform/scene/asset.h"
#include "platform/scene/scene.h"

namespace Platform {

class AssetLibrary;
class PackageCache;

class VersionOperation : public Operation {
public:
    std::string packageVersion;  ///< Empty until it succeeds, and when there is none.
};

/// A named, versioned set of assets. `Packages` makes and destroys it; it lives on the main thread.
///
///     co_await package->InitializeAsync(parameters);
///     const auto version = package->RequestVersionAsync();
///     co_await version;
///     co_await package->UpdateManifestAsync(version->packageVersion);
///     const auto downloader = package->CreateTagDownloader({"base"});
///     downloader->Begin();
///     co_await downloader;
///     const auto icon = package->LoadAssetSync<Sprite>("Assets/UI/icon")->AssetAs<Sprite>();
///
/// Nothing named `Async` ends inside the call that starts it, and none throws: a failure is the operation's. A location
/// is a path in the manifest, with or without its extension. Every byte is checked against the signed manifest as it
/// is read. When the package is destroyed, its downloads are cancelled and its other operations fail.
class Package : public Object {
public:
    explicit Package(std::string name);
    ~Package() override;

    const std::string& Name() const { return name; }

    /// Checks the cache and takes the manifest of the saved or built-in version, whose number the operation reports.
    /// It may be called again, whatever its outcome.
    Ref<VersionOperation> InitializeAsync(PackageParameters parameters);
    bool IsInitialized() const { return store != nullptr; }

    /// Asks the content server for its current version; without a server, gives the version in use. `appendTime` adds
    /// the time to the request, to get past caches. Time limits are in seconds.
    Ref<VersionOperation> RequestVersionAsync(bool appendTime = true, float timeLimit = 60);
    /// Changes to the manifest of that version; without a server, keeps the one in use.
    Ref<Operation> UpdateManifestAsync(std::string version, bool saveVersion = true, float timeLimit = 60);
    /// The version in use; empty while there is no manifest.
    const std::string& Version() const { return GetManifest().Version(); }
    /// Makes the version in use the one that the next run starts from.
    void SaveVersion() const;

    bool Contains(std::string_view location) const { return GetManifest().Find(location) != nullptr; }
    /// Whether the asset, or anything it refers to, is still on the server only. False for an unknown location.
    bool NeedsDownload(std::string_view location) const;
    /// Whether the asset is in memory as that class, so that a synchronous load costs nothing.
    bool IsLoaded(std::string_view location, const Class& type) const;
    /// The records that carry any of the tags.
    std::vector<AssetRecord> AssetsTagged(const std::vector<std::string>& tags) const;

    /// Downloaders, not yet begun, over every file; over the assets with any of the tags; and over the assets at the
    /// locations, or the bundles of these names. The last two include all that those refer to. Each throws a
    /// `StateError` while there is no manifest.
    Ref<Downloader> CreateDownloader(DownloadLimits limits = {}) const;
    Ref<Downloader> CreateTagDownloader(const std::vector<std::string>& tags, DownloadLimits limits = {}) const;
    Ref<Downloader> CreateBundleDownloader(const std::vector<std::string>& locations, DownloadLimits limits = {}) const;

    /// The files count as missing from the moment of the call; the operation frees their space.
    Ref<Operation> ClearUnusedCacheFilesAsync();
    Ref<Operation> ClearAllCacheFilesAsync();

    /// The handle is done at once. It fails when a bundle is missing. As an `Object`, a file is what it is by nature.
    Ref<AssetHandle> LoadAssetSync(const std::string& location, const Class& type);
    template <class T = Object>
    Ref<AssetHandle> LoadAssetSync(const std::string& location) {
        return LoadAssetSync(location, Class::Of<T>());
    }
    Ref<RawFileHandle> LoadRawFileSync(const std::string& location);

    /// These first fetch what is missing or damaged.
    Ref<AssetHandle> LoadAssetAsync(const std::string& location, const Class& type);
    template <class T = Object>
    Ref<AssetHandle> LoadAssetAsync(const std::string& location) {
        return LoadAssetAsync(location, Class::Of<T>());
    }
    /// Every asset of that class in the bundle that holds the location.
    Ref<AllAssetsHandle> LoadAllAssetsAsync(const std::string& location, const Class& type);
    template <class T = Object>
    Ref<AllAssetsHandle> LoadAllAssetsAsync(const std::string& location) {
        return LoadAllAssetsAsync(location, Class::Of<T>());
    }
    /// The scene is named after its file. Loads of a higher priority go first; other loads have priority 0.
    Ref<SceneHandle> LoadSceneAsync(const std::string& location, Scene::LoadMode mode = Scene::LoadMode::Single,
                                    bool suspended = false, int priority = 0);

    /// Frees the loaded assets that no handle holds and nothing refers to.
    void UnloadUnusedAssets();
    /// Invalidates every handle, abandons the loads under way and forgets every loaded asset.
    void ForceUnloadAllAssets();

protected:
    void EndLife() override;

private:
    class Load;
    using Assets = std::vector<const AssetRecord*>;

    const Manifest& GetManifest() const;
    void Adopt(std::shared_ptr<const Manifest> manifest);
    void RequireStore() const;
    void RequireManifest() const;
    const AssetRecord& Locate(const std::string& location, const Class* type) const;
    Ref<Downloader> DownloaderOf(const std::vector<BundleRecord>& bundles, DownloadLimits limits) const;
    Ref<Operation> ClearCache(const std::function<void(const PackageCache&)>& moveToBin);

    /// Runs `work` on a worker thread, then `finish` here, and ends the operation by their outcome.
    void RunInBackground(const Ref<Operation>& operation, std::function<void(std::stop_token)> work,
                         Callback finish = {});

    std::string name;
    std::shared_ptr<const PackageStore> store;
    std::shared_ptr<AssetLibrary> library;  ///< Of the manifest in use.
    std::stop_source workers;
    std::stop_source life;
    std::stop_source loads;
};

}  // namespace Platform
