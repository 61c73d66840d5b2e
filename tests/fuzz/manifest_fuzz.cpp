// A package's manifest from a content server: read unsigned, then asked what the downloaders and loads ask.
#include "platform/core/error.h"
#include "platform/packages/package_files.h"

namespace {

// Results are dropped, because what counts is that odd records and indices get through the
// lookups.
void Query(const Platform::Manifest& manifest) {
    // Points at the manifest's own records, so it is usable only while the manifest lives.
    std::vector<const Platform::AssetRecord*> all;
    for (const auto& asset : manifest.Assets()) {
        all.push_back(&asset);
        manifest.Find(asset.path);
        manifest.Tagged(asset.tags);
    }
    for (int32_t bundle = 0; bundle < static_cast<int32_t>(manifest.Bundles().size()); ++bundle) {
        manifest.InBundle(bundle);
        Platform::PackageFiles::BundleName("Fuzz", manifest.Bundles()[bundle]);
    }
    // Asks for all assets in one request, so shared and repeated bundles meet here.
    manifest.BundlesFor(all);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Platform::ByteSpan file(data, size);
    try {
        Query(*Platform::PackageFiles::ReadLooseManifest(file));
    } catch (const Platform::Error&) {
    }
    // Has its own try block, so bytes that fail as a manifest are still read as a version.
    try {
        Platform::PackageFiles::ReadVersion(file);
    } catch (const Platform::Error&) {
    }
    return 0;
}
