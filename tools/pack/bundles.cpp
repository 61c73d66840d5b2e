/*
 * Assigns every asset a place in a bundle and produces the bytes of those bundles. `LayOut`
 * numbers the bundles, appends the assets in the order of the sources, and then digests each
 * bundle as `BundleFile` builds it. `BundleFile` walks the manifest's assets in that same order,
 * which is what makes the recorded offsets true. An automatic version has to come last, since it
 * is a digest of everything else.
 */
#include "pack/bundles.h"

#include "platform/core/text.h"
#include "platform/crypto/digest.h"
#include "platform/json/record.h"
#include "platform/packages/package_files.h"

using namespace Platform;

namespace Pack {
namespace {

constexpr size_t kVersionDigits = 12;

using BundleIndices = std::map<std::string, int32_t>;

BundleIndices NumberBundles(const Sources& sources) {
    BundleIndices indices;
    // The count is taken before the insertion and a known name keeps its number, so bundles a, a,
    // b get 0 and 1, without gaps.
    for (const auto& entry : sources) indices.emplace(entry.second.treatment.bundle, std::ssize(indices));
    return indices;
}

void Reach(const Source& source, const Sources& sources, std::set<const Source*>& reached) {
    // The set also marks what has been visited, so assets that refer to each other in a circle do
    // not recurse forever.
    if (!reached.insert(&source).second) return;
    // Every reference must be a key of `sources`, or `at` throws; `CheckReferences` records them
    // in that form.
    for (const std::string& location : source.references) Reach(sources.at(location), sources, reached);
}

std::vector<int32_t> NeedsOf(const Source& source, const Sources& sources, const BundleIndices& indices) {
    std::set<const Source*> reached;
    Reach(source, sources, reached);
    std::set<int32_t> needs;
    for (const Source* other : reached) needs.insert(indices.at(other->treatment.bundle));
    // The source reaches itself, so its own bundle is in the set and has to be taken out.
    needs.erase(indices.at(source.treatment.bundle));
    return {needs.begin(), needs.end()};
}

}  // namespace

ManifestRecord LayOut(const std::string& packageName, const Sources& sources, const std::string& version) {
    const BundleIndices indices = NumberBundles(sources);
    ManifestRecord manifest{.package = packageName, .version = version};
    // Sizes count the whole file, so even a bundle without bytes has its header.
    manifest.bundles.resize(indices.size(), {.size = kBundleHeaderSize});

    for (const auto& [location, source] : sources) {
        const int32_t index = indices.at(source.treatment.bundle);
        BundleRecord& bundle = manifest.bundles[index];
        // Offsets are counted from the end of the header: after a first asset of 10 bytes at 0,
        // the second in that bundle lies at 10.
        manifest.assets.push_back({.path = location,
                                   .tags = source.treatment.tags,
                                   .bundle = index,
                                   .needs = NeedsOf(source, sources, indices),
                                   .offset = bundle.size - kBundleHeaderSize,
                                   .size = std::ssize(source.bytes),
                                   .digest = ToHex(Sha256(source.bytes))});
        bundle.size += std::ssize(source.bytes);
    }
    // This needs a second pass, because the header holds the body's final size and the digest
    // covers the header too.
    for (const auto& [name, index] : indices) {
        manifest.bundles[index].name = name;
        manifest.bundles[index].digest = ToHex(Sha256(BundleFile(manifest, index, sources)));
    }
    // The digest is taken while the version is still empty, so it does not depend on itself.
    if (version.empty())
        manifest.version = ToHex(Sha256(AsBytes(WriteJson(ToJson(manifest))))).substr(0, kVersionDigits);
    return manifest;
}

Bytes BundleFile(const ManifestRecord& manifest, int32_t bundle, const Sources& sources) {
    Bytes file = PackageFiles::BundleHeader(manifest.bundles[bundle].size - kBundleHeaderSize);
    file.reserve(manifest.bundles[bundle].size);
    for (const AssetRecord& asset : manifest.assets) {
        if (asset.bundle != bundle) continue;
        const Bytes& bytes = sources.at(asset.path).bytes;
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    return file;
}

}  // namespace Pack
