#pragma once

#include <memory>
#include <stop_token>

#include "platform/packages/fetch.h"
#include "platform/packages/package_cache.h"
#include "platform/packages/package_parameters.h"

namespace Platform {

/// Where one package's bytes come from in its play mode: loose files, the app, the cache or the content server.
/// Nothing leaves it unchecked, but for loose files. It never changes, so worker threads share it.
class PackageStore {
public:
    /// Throws when the parameters lack something that their play mode needs.
    PackageStore(std::string packageName, PackageParameters parameters, const Path& cacheRoot);

    const std::string& PackageName() const { return name; }
    const PackageCache& Cache() const { return cache; }
    bool HasRemote() const { return parameters.playMode == PlayMode::Host || parameters.playMode == PlayMode::Web; }

    /// Main thread only.
    Addresses AddressesOf(const std::string& fileName) const;

    /// Checks the cache, and gives the manifest to start from: none when only the server has one. Slow.
    std::shared_ptr<const Manifest> Open(std::stop_token stop) const;

    /// The manifest of a version from the app or the cache, else from the server, which the cache then keeps. Slow.
    std::shared_ptr<const Manifest> Obtain(const std::string& version, const Addresses& addresses, float timeLimit,
                                           std::stop_token stop) const;

    bool NeedsDownload(const BundleRecord& bundle) const;
    bool NeedsDownload(const std::vector<BundleRecord>& bundles) const;

    /// An asset's bytes, checked against its digest. When they differ, a cached bundle is deleted, and so counts as
    /// missing from then on. Throws an `IoError` for that, and for a missing bundle.
    Bytes Read(const Manifest& manifest, const AssetRecord& asset) const;

private:
    /// The file as it came with the app or beside it; empty when it did not.
    Path Shipped(const std::string& fileName) const;
    std::shared_ptr<const Manifest> ShippedManifest() const;
    std::shared_ptr<const Manifest> LocalManifest(const std::string& version) const;
    Bytes ReadRange(const Path& file, const AssetRecord& asset) const;

    std::string name;
    PackageParameters parameters;
    PackageCache cache;
    Bytes publicKey;
};

}  // namespace Platform
