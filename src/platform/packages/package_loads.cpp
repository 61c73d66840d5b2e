/*
 * Loads assets, raw files and scenes, at once or through a queue. Synchronous calls look up and
 * read inside `LoadNow`. An asynchronous call makes a handle, pairs a `select` lambda that finds
 * the assets with an `import` lambda that reads them, and enqueues a `Load`. Its `Attempt` either
 * starts a download, after which the load is enqueued again, or imports. Handles carry a token of
 * `loads`, which ties them to `ForceUnloadAllAssets` and to the end of the package.
 */
#include "platform/packages/asset_library.h"
#include "platform/packages/load_queue.h"
#include "platform/packages/package.h"
#include "platform/packages/package_store.h"

namespace Platform {
namespace {

template <class Handle, class Fill>
Ref<Handle> LoadNow(const std::string& location, std::stop_token unloaded, Fill fill) {
    const auto handle = Make<Handle>(location, std::move(unloaded));
    try {
        // `fill` runs before this function returns, so the callers' lambdas can capture their
        // arguments by reference.
        fill(*handle);
    } catch (const std::exception& error) {
        handle->Fail(error.what());
    }
    handle->Succeed();
    return handle;
}

}  // namespace

/// One asynchronous load: it fetches the missing bundles, waits its turn, and imports. Each attempt looks its assets
/// up anew, since the manifest can change in between.
class Package::Load : public Object {
public:
    /// Gives the assets that the load reads.
    using Select = std::function<Assets(const Package&)>;
    /// Reads them into the handle, and sees to it that the handle ends.
    using Import = std::function<void(AssetLibrary&, const Assets&)>;

    Load(Ref<Package> package, Ref<PackageHandle> handle, int priority, Select select, Import import)
        : package(std::move(package)),
          handle(std::move(handle)),
          priority(priority),
          select(std::move(select)),
          import(std::move(import)) {}

    void Enqueue() { LoadQueue::Add(priority, {this, &Load::Attempt}); }

private:
    /// One download may bring what was missing, and a second what then proves damaged.
    static constexpr int kMostDownloads = 2;

    void Attempt() {
        // A handle that became invalid since the load was made is let go without an import. One
        // that was invalid from the start goes on, so that `select` throws and the handle fails
        // with that reason.
        if (!handle->IsValid() && wasValid) return handle->Release();
        try {
            // The local pointer keeps the library, and the manifest that `assets` points into,
            // alive for the whole attempt. It may be null here: `select` must run before it is
            // used, because `Locate` throws when there is no manifest.
            const std::shared_ptr<AssetLibrary> library = package->library;
            const Assets assets = select(*package);
            const std::vector<BundleRecord> bundles = library->GetManifest().BundlesFor(assets);
            if (FetchMissing(bundles)) return;
            try {
                import(*library, assets);
            } catch (const Error&) {
                // A failed import may have shown a bundle to be damaged, so the store is asked
                // again. If there is nothing to fetch, or no download left, the import's own error
                // goes to the outer handler and fails the handle.
                if (!FetchMissing(bundles)) throw;
            }
        } catch (const std::exception& error) {
            handle->Fail(error.what());
        }
    }

    // Returns true when a download has begun and the attempt must end there. For a bundle that is
    // missing and then proves damaged, `downloads` goes to 1 and then 2; the third attempt gets
    // false at once, and a further import error is final.
    bool FetchMissing(const std::vector<BundleRecord>& bundles) {
        if (downloads == kMostDownloads || !package->store->NeedsDownload(bundles)) return false;
        ++downloads;
        const Ref<Downloader> downloader = package->DownloaderOf(bundles, {});
        downloader->WhenDone([self = Ref(this), downloader] {
            // An invalid handle also goes back to the queue, whatever the download's outcome, so
            // that `Attempt` releases it in one place.
            if (downloader->Succeeded() || !self->handle->IsValid()) return self->Enqueue();
            self->handle->Fail(downloader->ErrorText());
        });
        // The callback is attached before the download begins, so its end cannot be missed.
        downloader->Begin();
        return true;
    }

    const Ref<Package> package;
    const Ref<PackageHandle> handle;
    const int priority;
    const Select select;
    const Import import;
    /// A load that is asked of a destroyed package is not dropped in silence: it fails, and says why.
    const bool wasValid = handle->IsValid();
    int downloads = 0;
};

// The reference points into the manifest in use, so it must not be kept across frames, in which
// another may be adopted. That is why `Load` selects again on each attempt.
const AssetRecord& Package::Locate(const std::string& location, const Class* type) const {
    RequireManifest();
    const AssetRecord* asset = GetManifest().Find(location, type);
    if (!asset) throw KeyError("The package {} has no \"{}\"", name, location);
    return *asset;
}

Ref<AssetHandle> Package::LoadAssetSync(const std::string& location, const Class& type) {
    // Nothing is fetched on this path; an unknown location or a failed read ends up as the
    // handle's error.
    return LoadNow<AssetHandle>(location, loads.get_token(), [&](AssetHandle& handle) {
        const AssetRecord& asset = Locate(location, &type);
        handle.asset = library->Load(asset, type);
    });
}

Ref<RawFileHandle> Package::LoadRawFileSync(const std::string& location) {
    return LoadNow<RawFileHandle>(location, loads.get_token(), [&](RawFileHandle& handle) {
        const AssetRecord& asset = Locate(location, nullptr);
        handle.data = library->Read(asset);
    });
}

Ref<AssetHandle> Package::LoadAssetAsync(const std::string& location, const Class& type) {
    const auto handle = Make<AssetHandle>(location, loads.get_token());
    // `type` is captured by reference here and in `import`, so the `Class` must outlive the load,
    // which can last many frames.
    const auto select = [location, &type](const Package& self) { return Assets{&self.Locate(location, &type)}; };
    const auto import = [handle, &type](AssetLibrary& source, const Assets& assets) {
        handle->asset = source.Load(*assets.front(), type);
        // Success is declared last: if `Load` throws, the handle has not ended and `Attempt` can
        // still fetch and try again.
        handle->Succeed();
    };
    Make<Load>(this, handle, 0, select, import)->Enqueue();
    return handle;
}

Ref<AllAssetsHandle> Package::LoadAllAssetsAsync(const std::string& location, const Class& type) {
    const auto handle = Make<AllAssetsHandle>(location, loads.get_token());
    const auto select = [location](const Package& self) {
        // All assets of the bundle are selected, whatever their class, so the bundles they refer
        // to are fetched as well, even for those that `import` passes over.
        return self.GetManifest().InBundle(self.Locate(location, nullptr).bundle);
    };
    const auto import = [handle, &type](AssetLibrary& source, const Assets& assets) {
        // Objects gather in a local list, so an import that fails midway leaves the handle
        // untouched and a retry starts afresh. A bundle with nothing of the class gives an empty
        // list and still succeeds.
        std::vector<Ref<Object>> objects;
        for (const AssetRecord* asset : assets) {
            if (CanImport(asset->path, type)) objects.push_back(source.Load(*asset, type));
        }
        handle->assets = std::move(objects);
        handle->Succeed();
    };
    Make<Load>(this, handle, 0, select, import)->Enqueue();
    return handle;
}

Ref<SceneHandle> Package::LoadSceneAsync(const std::string& location, Scene::LoadMode mode, bool suspended,
                                         int priority) {
    const auto handle = Make<SceneHandle>(location, loads.get_token());
    handle->isSuspended = suspended;
    const auto select = [location](const Package& self) { return Assets{&self.Locate(location, nullptr)}; };
    const auto import = [handle, mode](AssetLibrary& source, const Assets& assets) {
        const auto contents = source.Load(*assets.front(), Class::Of<SceneObject>()).As<SceneObject>();
        // The import only prepares the change of scene; the handle ends when `Scene::Load` does,
        // with its outcome. The name is copied because the manifest that holds the path may be
        // gone by the time `open` runs.
        handle->open = [handle, mode, contents, sceneName = std::string(AssetNameOf(assets.front()->path))] {
            const Ref<Operation> change = Scene::Load(sceneName, contents, mode);
            change->WhenDone(
                [handle, change] { change->Succeeded() ? handle->Succeed() : handle->Fail(change->ErrorText()); });
        };
        // The flag is read when the contents are ready, not when the load was asked for. While it
        // is set, the handle waits with its contents loaded.
        if (!handle->isSuspended) handle->Resume();
    };
    Make<Load>(this, handle, priority, select, import)->Enqueue();
    return handle;
}

}  // namespace Platform
