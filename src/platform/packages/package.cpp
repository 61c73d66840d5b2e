/*
 * Runs one package's life on the main thread: it opens a store, adopts a manifest, and gives out
 * downloaders and operations that rest on the two. Asynchronous calls prepare their inputs at once
 * and hand a worker a lambda that holds copies or shared pointers; where the package must change,
 * a second lambda does so after the worker is done. `library` is only set while there is a
 * `store`, so code that has found an asset uses `store` without a further check. Three stop
 * sources end workers, loads and downloaders separately.
 */
#include "platform/packages/package.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/packages/asset_library.h"
#include "platform/packages/package_files.h"
#include "platform/packages/package_store.h"
#include "platform/packages/packages.h"
#include "platform/packages/resources.h"
#include "platform/packages/worker.h"

namespace Platform {
namespace {

using SharedManifest = std::shared_ptr<const Manifest>;

/// An operation that `start` sets going. What that throws fails it, in a later frame like any other outcome.
template <class Kind, class Start>
Ref<Kind> Started(Start start) {
    const Ref<Kind> operation = Make<Kind>();
    try {
        start(operation);
    } catch (const std::exception& error) {
        // Posting the failure lets the caller receive the operation, and wait on it, before it
        // ends. The text is copied because `error` is gone by the time the post runs.
        MainThread::Post([operation, reason = std::string(error.what())] { operation->Fail(reason); });
    }
    return operation;
}

class Clearing : public Operation {
public:
    float Progress() const override { return IsDone() ? 1 : progress->load(); }

    // The worker writes this while `Progress` may be reading it, hence the atomic. Sharing it lets
    // the worker report without holding the operation.
    const std::shared_ptr<std::atomic<float>> progress = std::make_shared<std::atomic<float>>();
};

}  // namespace

Package::Package(std::string name) : name(std::move(name)) {}
Package::~Package() = default;

// Marks the package destroyed first, so that a completion that arrives later fails its operation
// instead of running `finish`. Workers that hold their own pointer to the store can still use it
// after it is dropped here.
void Package::EndLife() {
    MarkDestroyed();
    workers.request_stop();
    loads.request_stop();
    life.request_stop();
    library = nullptr;
    store = nullptr;
    Object::EndLife();
}

const Manifest& Package::GetManifest() const {
    // One empty manifest serves every package that has none, so a lookup finds nothing and needs
    // no null check. A reference to a real manifest is only sure to last until `library` is
    // replaced.
    static const Manifest none;
    return library ? library->GetManifest() : none;
}

void Package::Adopt(SharedManifest manifest) {
    // The lambda has its own pointers to the store and manifest, so a library still in use keeps
    // reading from the store it was built on, even after `InitializeAsync` has put another in its
    // place.
    const auto read = [store = store, manifest](const AssetRecord& asset) { return store->Read(*manifest, asset); };
    library = std::make_shared<AssetLibrary>(manifest, read, &Resources::Source);
}

void Package::RequireStore() const {
    if (!store) throw StateError("The package {} is {}", name, IsDestroyed() ? "destroyed" : "not initialised");
}

void Package::RequireManifest() const {
    RequireStore();
    if (!library) throw StateError("The package {} has no manifest yet", name);
}

void Package::RunInBackground(const Ref<Operation>& operation, std::function<void(std::stop_token)> work,
                              Callback finish) {
    StartWorker(workers, std::move(work), [self = Ref(this), operation, finish](const auto& failure) {
        // A destroyed package tests as false, yet the reference still keeps its memory, so its
        // name can be read for the message.
        if (!self) return operation->Fail(fmt::format("The package {} is destroyed", self->name));
        if (failure) return operation->Fail(*failure);
        try {
            if (finish) finish();
        } catch (const std::exception& error) {
            operation->Fail(error.what());
        }
        operation->Succeed();
    });
}

Ref<VersionOperation> Package::InitializeAsync(PackageParameters parameters) {
    return Started<VersionOperation>([&](const Ref<VersionOperation>& operation) {
        const auto opened = std::make_shared<const PackageStore>(name, std::move(parameters), Packages::CacheRoot());
        const auto manifest = std::make_shared<SharedManifest>();
        const auto open = [opened, manifest](std::stop_token stop) { *manifest = opened->Open(stop); };
        RunInBackground(operation, open, [self = Ref(this), operation, opened, manifest] {
            // The package changes only here, once the store has opened, so a failed second call
            // leaves the earlier store and manifest in use. The store must be set before `Adopt`,
            // which copies it into the library's reader. Without a manifest the library stays null
            // and the reported version is empty.
            self->store = opened;
            self->library = nullptr;
            if (*manifest) self->Adopt(*manifest);
            operation->packageVersion = self->Version();
        });
    });
}

Ref<VersionOperation> Package::RequestVersionAsync(bool appendTime, float timeLimit) {
    return Started<VersionOperation>([&](const Ref<VersionOperation>& operation) {
        RequireStore();
        Addresses addresses = store->AddressesOf(PackageFiles::VersionName(name));
        if (appendTime) {
            // At 1700000000000 the address gains `?1700000000000`, so requests made in different
            // milliseconds have different addresses.
            for (std::string& url : addresses) url += fmt::format("?{}", Clock::UtcMilliseconds());
        }
        // Starts as the version in use, which is therefore the answer when the worker returns
        // early for want of a server.
        const auto version = std::make_shared<std::string>(Version());
        const auto ask = [addresses, timeLimit, version, hasRemote = store->HasRemote()](std::stop_token stop) {
            if (!hasRemote) return;
            FetchSmallFile(addresses, timeLimit, stop,
                           [&](const Bytes& file) { *version = PackageFiles::ReadVersion(file); });
        };
        RunInBackground(operation, ask, [operation, version] { operation->packageVersion = *version; });
    });
}

Ref<Operation> Package::UpdateManifestAsync(std::string version, bool saveVersion, float timeLimit) {
    return Started<Operation>([&](const Ref<Operation>& operation) {
        RequireStore();
        // `ManifestName` throws for a version that is not a plain name, so the operation fails
        // before a worker starts.
        const Addresses addresses = store->AddressesOf(PackageFiles::ManifestName(name, version));
        const auto manifest = std::make_shared<SharedManifest>();
        // False for the version already in use and for a package without a server. The worker then
        // does nothing, but `finish` still saves the version if asked.
        const bool changes = store->HasRemote() && version != Version();
        const auto obtain = [=, store = store](std::stop_token stop) {
            if (changes) *manifest = store->Obtain(version, addresses, timeLimit, stop);
        };
        RunInBackground(operation, obtain, [self = Ref(this), manifest, saveVersion] {
            // Adoption comes before saving, because `SaveVersion` writes the version in use and
            // not the argument.
            if (*manifest) self->Adopt(*manifest);
            if (saveVersion) self->SaveVersion();
        });
    });
}

void Package::SaveVersion() const {
    // An empty `SavedVersion` differs from any version, so a first save goes through, while an
    // equal one spares the write.
    if (library && store->HasRemote() && store->Cache().SavedVersion() != Version())
        store->Cache().SaveVersion(Version());
}

bool Package::NeedsDownload(std::string_view location) const {
    const AssetRecord* asset = GetManifest().Find(location);
    return asset && store->NeedsDownload(GetManifest().BundlesFor({asset}));
}

bool Package::IsLoaded(std::string_view location, const Class& type) const {
    const AssetRecord* asset = GetManifest().Find(location, &type);
    return asset && library->IsLoaded(*asset, type);
}

std::vector<AssetRecord> Package::AssetsTagged(const std::vector<std::string>& tags) const {
    std::vector<AssetRecord> records;
    // The records are copied because the pointers lead into the manifest, which can be freed once
    // another is adopted.
    for (const AssetRecord* asset : GetManifest().Tagged(tags)) records.push_back(*asset);
    return records;
}

Ref<Downloader> Package::DownloaderOf(const std::vector<BundleRecord>& bundles, DownloadLimits limits) const {
    RequireManifest();
    // The token is of `life`, not `loads`, so `ForceUnloadAllAssets` leaves downloads running.
    return Make<Downloader>(store, bundles, limits, life.get_token());
}

Ref<Downloader> Package::CreateDownloader(DownloadLimits limits) const {
    return DownloaderOf(GetManifest().Bundles(), limits);
}

Ref<Downloader> Package::CreateTagDownloader(const std::vector<std::string>& tags, DownloadLimits limits) const {
    return DownloaderOf(GetManifest().BundlesFor(GetManifest().Tagged(tags)), limits);
}

Ref<Downloader> Package::CreateBundleDownloader(const std::vector<std::string>& locations,
                                                DownloadLimits limits) const {
    const Manifest& manifest = GetManifest();
    Assets assets;
    for (const std::string& location : locations) {
        // The place in `Bundles()` serves as the bundle's index: a match on the third entry leads
        // to `InBundle(2)`. An asset at the location wins over a bundle of that name.
        const auto bundle = std::ranges::find(manifest.Bundles(), location, &BundleRecord::name);
        if (const AssetRecord* asset = manifest.Find(location)) {
            assets.push_back(asset);
        } else if (bundle != manifest.Bundles().end()) {
            std::ranges::copy(manifest.InBundle(bundle - manifest.Bundles().begin()), std::back_inserter(assets));
        } else {
            Log::Warning("The package {} has no \"{}\" to download", name, location);
        }
    }
    return DownloaderOf(manifest.BundlesFor(assets), limits);
}

Ref<Operation> Package::ClearUnusedCacheFilesAsync() {
    return ClearCache([this](const PackageCache& cache) {
        // Without a manifest nothing tells used files from unused ones, so the operation fails
        // before a file is moved. Without a server nothing is moved either, but the bin is still
        // emptied.
        RequireManifest();
        if (store->HasRemote()) cache.BinAllBut(GetManifest());
    });
}

// This needs neither store nor manifest, so it also works before initialisation. Manifests and the
// saved version stay.
Ref<Operation> Package::ClearAllCacheFilesAsync() { return ClearCache(&PackageCache::BinAllBundles); }

Ref<Operation> Package::ClearCache(const std::function<void(const PackageCache&)>& moveToBin) {
    return Started<Clearing>([&](const Ref<Clearing>& operation) {
        const PackageCache cache(Packages::CacheRoot(), name);
        // This runs inside the call, so an exception from it fails the operation before a worker
        // starts. The worker gets its own copy of `cache`, which holds only a name and paths.
        moveToBin(cache);
        RunInBackground(operation, [cache, progress = operation->progress](std::stop_token stop) {
            cache.EmptyBin(stop, [&](float fraction) { *progress = fraction; });
        });
    });
}

void Package::UnloadUnusedAssets() {
    if (library) library->UnloadUnused();
}

void Package::ForceUnloadAllAssets() {
    // A fresh source takes its place before the old one is stopped, so loads asked for from then
    // on get a token that is not stopped, while earlier handles keep the old one.
    std::exchange(loads, {}).request_stop();
    if (library) library->ForgetAll();
}

}  // namespace Platform
