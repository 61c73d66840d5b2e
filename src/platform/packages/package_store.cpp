#include "platform/packages/package_store.h"

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/crypto/digest.h"
#include "platform/packages/package_files.h"
#include "platform/storage/deployment.h"
#include "platform/storage/folders.h"

namespace Platform {

PackageStore::PackageStore(std::string packageName, PackageParameters given, const Path& cacheRoot)
    : name(std::move(packageName)), parameters(std::move(given)), cache(cacheRoot, name) {
    if (parameters.playMode == PlayMode::Simulate) {
        if (parameters.looseFolder.empty()) parameters.looseFolder = Path(Folders::ReadOnly()) / "Loose" / name;
        return;
    }
    if (HasRemote()) {
        Require(parameters.remoteServices, "The address of the content server");
    } else if (parameters.playMode != PlayMode::Offline) {
        throw ArgumentError("{} is not a play mode", static_cast<int>(parameters.playMode));
    }
    Require(parameters.bundleServices, "The service that reads bundles");
    publicKey = FromHex(parameters.publicKey.empty() ? Deployment::Text("packageKey") : parameters.publicKey);
}

Addresses PackageStore::AddressesOf(const std::string& fileName) const {
    if (!HasRemote()) return {};
    return {parameters.remoteServices->GetRemoteMainURL(fileName),
            parameters.remoteServices->GetRemoteFallbackURL(fileName)};
}

std::shared_ptr<const Manifest> PackageStore::Open(std::stop_token stop) const {
    if (parameters.playMode == PlayMode::Simulate) {
        return PackageFiles::ReadLooseManifest(
            Files::Read(parameters.looseFolder / PackageFiles::LooseManifestName(name)));
    }
    if (parameters.playMode == PlayMode::Offline) {
        if (auto manifest = ShippedManifest()) return manifest;
        throw IoError("The package {} is not built into the app", name);
    }

    if (parameters.clearManifestsOnNewInstall) cache.ForgetOtherInstalls();
    cache.EmptyBin(stop);
    cache.DropDamaged(stop);
    if (const auto saved = cache.SavedVersion(); saved && parameters.playMode == PlayMode::Host) {
        if (auto manifest = LocalManifest(*saved)) return manifest;
    }
    return ShippedManifest();
}

std::shared_ptr<const Manifest> PackageStore::Obtain(const std::string& version, const Addresses& addresses,
                                                     float timeLimit, std::stop_token stop) const {
    auto manifest = LocalManifest(version);
    if (manifest) return manifest;
    FetchSmallFile(addresses, timeLimit, stop, [&](const Bytes& file) {
        manifest = PackageFiles::ReadManifest(file, publicKey, name, version);
        cache.SaveManifest(version, file);
    });
    return manifest;
}

std::shared_ptr<const Manifest> PackageStore::ShippedManifest() const {
    const Path versionFile = Shipped(PackageFiles::VersionName(name));
    if (versionFile.empty()) return nullptr;
    return LocalManifest(PackageFiles::ReadVersion(Files::Read(versionFile)));
}

std::shared_ptr<const Manifest> PackageStore::LocalManifest(const std::string& version) const {
    for (const Path& file : {Shipped(PackageFiles::ManifestName(name, version)), cache.ManifestPath(version)}) {
        if (file.empty() || !Files::Exists(file)) continue;
        try {
            return PackageFiles::ReadManifest(Files::Read(file), publicKey, name, version);
        } catch (const Error& error) {
            Log::Warning("A stored manifest is passed over: {}", error.what());
        }
    }
    return nullptr;
}

Path PackageStore::Shipped(const std::string& fileName) const {
    for (const auto& query : {parameters.deliveryQuery, parameters.builtInQuery}) {
        if (!query) continue;
        if (Path file = query->Find(name, fileName); !file.empty()) return file;
    }
    return {};
}

bool PackageStore::NeedsDownload(const BundleRecord& bundle) const {
    return HasRemote() && !cache.Holds(bundle) && Shipped(PackageFiles::BundleName(name, bundle)).empty();
}

bool PackageStore::NeedsDownload(const std::vector<BundleRecord>& bundles) const {
    return std::ranges::any_of(bundles, [this](const BundleRecord& bundle) { return NeedsDownload(bundle); });
}

Bytes PackageStore::Read(const Manifest& manifest, const AssetRecord& asset) const {
    if (parameters.playMode == PlayMode::Simulate)
        return Files::Read(Files::JoinInside(parameters.looseFolder, asset.path));

    const BundleRecord& bundle = manifest.Bundles()[asset.bundle];
    const Path shipped = Shipped(PackageFiles::BundleName(name, bundle));
    if (shipped.empty() && !(HasRemote() && cache.Holds(bundle))) {
        throw IoError("The bundle \"{}\" of {} has not been downloaded", bundle.name, name);
    }
    Bytes bytes = ReadRange(shipped.empty() ? cache.BundlePath(bundle) : shipped, asset);
    if (ToHex(Sha256(bytes)) == asset.digest) return bytes;

    if (shipped.empty()) Files::Delete(cache.BundlePath(bundle));
    throw IoError("The bundle \"{}\" of {} is damaged", bundle.name, name);
}

Bytes PackageStore::ReadRange(const Path& file, const AssetRecord& asset) const {
    const BundleServices& services = *parameters.bundleServices;
    const auto stream = services.OpenReadStream(file);
    Require(stream, "A bundle's read stream").seekg(services.LoadFromFileOffset() + asset.offset);

    // A short read leaves zeros, which the digest then gives away.
    Bytes bytes(asset.size);
    const int64_t step = std::max(1, services.GetManagedReadBufferSize());
    for (int64_t done = 0; done < asset.size && *stream; done += step) {
        stream->read(reinterpret_cast<char*>(bytes.data() + done), std::min(step, asset.size - done));
    }
    return bytes;
}

}  // namespace Platform
