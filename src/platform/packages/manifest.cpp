/*
 * Checks the record of a package version, indexes its assets by location and answers queries on
 * them. The checks run before the index is built, and the queries then use bundle numbers without
 * checking them again. The index holds views of the record's strings and pointers to its assets,
 * so the record must not change once `Index` has run.
 */
#include "platform/packages/manifest.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/ordered_map.h"
#include "platform/packages/package_files.h"
#include "platform/scene/asset.h"
#include "platform/storage/files.h"

namespace Platform {
namespace {

bool IsDigest(std::string_view text) {
    // Upper case is refused, as digests are compared as text.
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void CheckBundle(const BundleRecord& bundle) {
    if (!IsDigest(bundle.digest) || bundle.size < kBundleHeaderSize) {
        throw FormatError("The manifest's bundle \"{}\" has a bad digest or size", bundle.name);
    }
}

void CheckAsset(const AssetRecord& asset, const std::vector<BundleRecord>& bundles) {
    const auto isBundle = [&](int32_t index) { return index >= 0 && index < std::ssize(bundles); };
    if (!isBundle(asset.bundle) || !std::ranges::all_of(asset.needs, isBundle)) {
        throw FormatError("The manifest's asset \"{}\" names a bundle that it does not list", asset.path);
    }
    // `CheckBundle` has run for every bundle by now, so this is not negative.
    const int64_t room = bundles[asset.bundle].size - kBundleHeaderSize;
    // Subtracting avoids the overflow that offset plus size could bring. In a bundle of 132 bytes
    // the room is 100: at offset 60 a size of 40 fits and 41 does not.
    if (asset.offset < 0 || asset.size < 0 || asset.size > room - asset.offset) {
        throw FormatError("The manifest's asset \"{}\" lies outside its bundle", asset.path);
    }
}

}  // namespace

Manifest::Manifest(ManifestRecord given) : record(std::move(given)) {
    PackageFiles::RequirePlainName(record.package);
    PackageFiles::RequirePlainName(record.version);
    for (const BundleRecord& bundle : record.bundles) CheckBundle(bundle);
    for (const AssetRecord& asset : record.assets) CheckAsset(asset, record.bundles);
    Index();
}

std::shared_ptr<const Manifest> Manifest::OfPaths(const std::vector<std::string>& paths) {
    const auto manifest = std::make_shared<Manifest>();
    for (const std::string& path : paths) manifest->record.assets.push_back({.path = path});
    manifest->Index();
    return manifest;
}

std::shared_ptr<const Manifest> Manifest::OfFolder(const std::string& folder) {
    if (!Files::FolderExists(folder)) return OfPaths({});
    std::vector<std::string> paths = Files::List(folder, "*", Files::Depth::All);
    // Takes off the folder and its slash: for "Data", the path "Data/UI/a.png" becomes "UI/a.png".
    // The folder must therefore come without a slash at its end.
    for (std::string& path : paths) path.erase(0, folder.size() + 1);
    return OfPaths(paths);
}

void Manifest::Index() {
    // Room for two keys for each asset: the full path and the path less its extension.
    locations.reserve(record.assets.size() * 2);
    for (const AssetRecord& asset : record.assets) locations[asset.path].push_back(&asset);
    // Two passes put templates and scenes ahead of other files under a shared key, and keep the
    // record's order within each group. "UI/Menu" lists "UI/Menu.template" before "UI/Menu.png",
    // whichever the record has first.
    for (const bool sceneObjects : {true, false}) {
        for (const AssetRecord& asset : record.assets) {
            if (HoldsSceneObjects(asset.path) == sceneObjects)
                locations[WithoutExtension(asset.path)].push_back(&asset);
        }
    }
}

const AssetRecord* Manifest::Find(std::string_view location, const Class* type) const {
    const auto found = locations.find(location);
    if (found == locations.end()) return nullptr;
    // The class only chooses between candidates. A single one is returned even if it does not
    // import as the class, and so is the first of several when none does.
    if (type && found->second.size() > 1) {
        for (const AssetRecord* asset : found->second) {
            if (CanImport(asset->path, *type)) return asset;
        }
    }
    return found->second.front();
}

std::vector<const AssetRecord*> Manifest::InBundle(int32_t bundle) const {
    std::vector<const AssetRecord*> held;
    for (const AssetRecord& asset : record.assets) {
        if (asset.bundle == bundle) held.push_back(&asset);
    }
    return held;
}

std::vector<const AssetRecord*> Manifest::Tagged(const std::vector<std::string>& tags) const {
    std::vector<const AssetRecord*> tagged;
    for (const AssetRecord& asset : record.assets) {
        // One shared tag is enough; an empty list of tags matches nothing.
        if (std::ranges::find_first_of(asset.tags, tags) != asset.tags.end()) tagged.push_back(&asset);
    }
    return tagged;
}

std::vector<BundleRecord> Manifest::BundlesFor(const std::vector<const AssetRecord*>& assets) const {
    // The set drops repeats: two assets in bundles 2 and 3 that both need 5 give three records.
    // The assets must be this manifest's own, since their numbers index its bundles.
    OrderedSet<int32_t> indices;
    for (const AssetRecord* asset : assets) {
        indices.insert(asset->bundle);
        for (const int32_t needed : asset->needs) indices.insert(needed);
    }
    std::vector<BundleRecord> bundles;
    for (const int32_t index : indices) bundles.push_back(record.bundles[index]);
    return bundles;
}

std::string_view WithoutExtension(std::string_view location) {
    // If a slash comes after the last dot, the dot belongs to a folder: "v1.2/readme" stays whole.
    const size_t last = location.find_last_of("./");
    return last != std::string_view::npos && location[last] == '.' ? location.substr(0, last) : location;
}

std::string_view AssetNameOf(std::string_view location) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole location is
    // used.
    return WithoutExtension(location.substr(location.rfind('/') + 1));
}

bool HoldsSceneObjects(std::string_view path) { return path.ends_with(".template") || path.ends_with(".scene"); }

}  // namespace Platform
