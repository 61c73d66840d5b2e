#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <boost/describe.hpp>

namespace Platform {

class Class;

/// The bytes at the start of every bundle file, before its assets.
constexpr int64_t kBundleHeaderSize = 32;

/// One file of a package: the unit of download.
struct BundleRecord {
    std::string name;    ///< For people and scripts: the folder or file that it holds.
    std::string digest;  ///< SHA-256 of the whole file, in hex.
    int64_t size = 0;
};
BOOST_DESCRIBE_STRUCT(BundleRecord, (), (name, digest, size))

struct AssetRecord {
    std::string path;  ///< The full location, with its extension.
    std::vector<std::string> tags;
    int32_t bundle = 0;          ///< An index into the manifest's bundles.
    std::vector<int32_t> needs;  ///< The other bundles that hold what it refers to, directly or not.
    int64_t offset = 0;          ///< From the end of the bundle's header.
    int64_t size = 0;
    std::string digest;  ///< SHA-256 of the asset's own bytes, in hex.
};
BOOST_DESCRIBE_STRUCT(AssetRecord, (), (path, tags, bundle, needs, offset, size, digest))

struct ManifestRecord {
    std::string package;
    std::string version;
    std::vector<BundleRecord> bundles;
    std::vector<AssetRecord> assets;
};
BOOST_DESCRIBE_STRUCT(ManifestRecord, (), (package, version, bundles, assets))

/// What one version of a package holds. It never changes, so any thread may read it.
class Manifest {
public:
    Manifest() = default;
    /// Throws a `FormatError` when a record points outside the manifest, or names a file unsafely.
    explicit Manifest(ManifestRecord record);
    Manifest(const Manifest&) = delete;

    /// Plain files in no bundle, known by their paths alone.
    static std::shared_ptr<const Manifest> OfPaths(const std::vector<std::string>& paths);
    /// The same, of the files below a folder.
    static std::shared_ptr<const Manifest> OfFolder(const std::string& folder);

    const ManifestRecord& Record() const { return record; }
    const std::string& Version() const { return record.version; }
    const std::vector<BundleRecord>& Bundles() const { return record.bundles; }
    const std::vector<AssetRecord>& Assets() const { return record.assets; }

    /// The asset at a location, given with or without its extension; null when there is none. Of files that differ
    /// only in their extension it takes one that imports as the class: a template or scene first, then by name.
    const AssetRecord* Find(std::string_view location, const Class* type = nullptr) const;

    std::vector<const AssetRecord*> InBundle(int32_t bundle) const;

    std::vector<const AssetRecord*> Tagged(const std::vector<std::string>& tags) const;

    /// The bundles that hold these assets and all they refer to, each once.
    std::vector<BundleRecord> BundlesFor(const std::vector<const AssetRecord*>& assets) const;

private:
    void Index();

    ManifestRecord record;
    std::unordered_map<std::string_view, std::vector<const AssetRecord*>> locations;
};

/// The location less its extension: "UI/a.b.png" gives "UI/a.b".
std::string_view WithoutExtension(std::string_view location);

/// The file name less its extension: "UI/a.b.png" gives "a.b".
std::string_view AssetNameOf(std::string_view location);

/// Whether the file is a template or a scene.
bool HoldsSceneObjects(std::string_view path);

}  // namespace Platform
