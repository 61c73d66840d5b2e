#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/packages/manifest.h"
#include "platform/storage/files.h"

namespace Platform {

/// One package's folder in the disk cache. The disk is its only state, so copies of it, on any thread, and packages
/// of one name that follow each other all share one cache.
///
/// A bundle is named by its digest, and gets that name only once it has been checked.
class PackageCache {
public:
    PackageCache(const Path& root, std::string packageName);

    Path BundlePath(const BundleRecord& bundle) const;
    Path ManifestPath(std::string_view version) const;

    bool Holds(const BundleRecord& bundle) const;

    /// The version to start from in the next run.
    std::optional<std::string> SavedVersion() const;
    // These and `ForgetOtherInstalls` log a warning, and leave the cache as it was, where they cannot write.
    void SaveVersion(std::string_view version) const;
    void SaveManifest(std::string_view version, ByteSpan content) const;

    /// Forgets the manifests and the saved version when they were written by another install of the app.
    void ForgetOtherInstalls() const;

    /// Deletes the bundles that no longer match their digest. Slow.
    void DropDamaged(std::stop_token stop) const;

    // Clearing has two halves. These move files to the bin, which is quick and takes effect at once, so that whatever
    // follows finds them gone; `EmptyBin` can then take its time.
    void BinAllBundles() const;
    void BinAllBut(const Manifest& inUse) const;
    void EmptyBin(std::stop_token stop, const std::function<void(float)>& onProgress = {}) const;

private:
    void Bin(const Path& path) const;

    std::string packageName;
    Path folder;
    Path bundles = folder / "Bundles";
    Path manifests = folder / "Manifests";
    Path bin = folder / "Bin";
};

/// Where a bundle's bytes gather until they are whole.
Path PartialPathOf(const Path& bundlePath);

}  // namespace Platform
