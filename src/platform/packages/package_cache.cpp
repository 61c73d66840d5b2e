/*
 * Keeps one package's bundles, manifests and saved version on disk. File names are built from the
 * package name with a digest or version, so finding a file needs no index. `Holds` looks at the
 * size alone, and `DropDamaged` does the full hash check. Clearing first renames files into the
 * bin folder, and `EmptyBin` deletes them later, when the cache's own paths no longer lead to
 * them.
 */
#include "platform/packages/package_cache.h"

#include <unordered_set>

#include "platform/core/error.h"
#include "platform/core/guid.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/crypto/digest.h"
#include "platform/packages/package_files.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

/// The folder's entries; none when it is missing, as it is after the player has cleared the app's data.
std::vector<Path> EntriesOf(const Path& folder) {
    // The list is complete before it is returned, so callers can rename or delete entries without
    // disturbing the walk. An error ends the walk, and what was read until then is returned.
    std::error_code error;
    std::vector<Path> entries;
    for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
        entries.push_back(entry->path());
    }
    return entries;
}

/// Differs from one install of the app to the next.
std::string InstallMark() {
    std::error_code error;
    const Path program = "/proc/self/exe";
    // With `error` passed in, both calls return fixed values on failure, so a program file that
    // cannot be examined gives a constant mark and no exception.
    return fmt::format("{} {}", fs::file_size(program, error),
                       fs::last_write_time(program, error).time_since_epoch().count());
}

bool MatchesItsName(const Path& bundle) {
    try {
        // The stem is the package name, an underscore and the digest, so only its end is compared.
        // A file that cannot be read counts as a mismatch, and `DropDamaged` then deletes it.
        return bundle.stem().string().ends_with(ToHex(Digest(Digest::Sha256).AddFile(bundle).Finish()));
    } catch (const IoError&) {
        return false;
    }
}

/// A cache that cannot be written, on a full disk or a read-only mount, costs only a later fetch; the free space,
/// which is checked before a download, tells the player.
template <class Write>
void WriteIfPossible(const Path& file, Write write) {
    try {
        write();
    } catch (const IoError& error) {
        Log::Warning("{} stays as it was: {}", file.filename().string(), error.what());
    }
}

}  // namespace

// `name` has been moved from when `folder` is built, so the path uses the member. `packageName`
// must stay declared before `folder`, and `folder` before the paths that extend it.
PackageCache::PackageCache(const Path& root, std::string name)
    : packageName(std::move(name)), folder(root / packageName) {}

Path PackageCache::BundlePath(const BundleRecord& bundle) const {
    return bundles / PackageFiles::BundleName(packageName, bundle);
}

Path PackageCache::ManifestPath(std::string_view version) const {
    return manifests / PackageFiles::ManifestName(packageName, version);
}

bool PackageCache::Holds(const BundleRecord& bundle) const {
    std::error_code missing;
    // A missing file gives the largest `uintmax_t`, which `cmp_equal` does not take for a signed
    // -1, as a plain comparison would.
    return std::cmp_equal(fs::file_size(BundlePath(bundle), missing), bundle.size);
}

// A missing file and a damaged one both give no version, but only the damaged one is logged.
std::optional<std::string> PackageCache::SavedVersion() const {
    try {
        const Path file = manifests / PackageFiles::VersionName(packageName);
        if (Files::Exists(file)) return PackageFiles::ReadVersion(Files::Read(file));
    } catch (const Error& error) {
        Log::Warning("The saved version of {} is damaged: {}", packageName, error.what());
    }
    return std::nullopt;
}

void PackageCache::SaveVersion(std::string_view version) const {
    const Path file = manifests / PackageFiles::VersionName(packageName);
    WriteIfPossible(file, [&] { Files::WriteText(file, version); });
}

void PackageCache::SaveManifest(std::string_view version, ByteSpan content) const {
    const Path file = ManifestPath(version);
    WriteIfPossible(file, [&] { Files::Write(file, content); });
}

void PackageCache::ForgetOtherInstalls() const {
    const Path file = manifests / "install";
    const std::string mark = InstallMark();
    if (Files::Exists(file) && Files::ReadText(file) == mark) return;
    WriteIfPossible(file, [&] {
        // The mark lies in the folder that is deleted and is written last. If either step is cut
        // short, the mark is old or missing, and the next call starts over. Bundles stay, since
        // their names let them be checked.
        Files::DeleteFolder(manifests);
        Files::WriteText(file, mark);
    });
}

void PackageCache::DropDamaged(std::stop_token stop) const {
    for (const Path& file : EntriesOf(bundles)) {
        if (stop.stop_requested()) return;
        // The extension test passes over `.part` files, which are unfinished and would not match
        // yet.
        if (file.extension() != ".bundle" || MatchesItsName(file)) continue;
        Log::Warning("The cached file {} is damaged, and will be fetched again", file.filename().string());
        Files::Delete(file);
    }
}

void PackageCache::BinAllBundles() const {
    // One rename takes the whole folder, partial files included, however many bundles it holds.
    if (Files::FolderExists(bundles)) Bin(bundles);
}

void PackageCache::BinAllBut(const Manifest& inUse) const {
    std::unordered_set<std::string> kept{ManifestPath(inUse.Version())};
    // The saved version can differ from the one in use, and the next run needs its manifest. Its
    // bundles are kept only where the manifest in use lists them too.
    if (const auto saved = SavedVersion()) kept.insert(ManifestPath(*saved));
    for (const BundleRecord& bundle : inUse.Bundles())
        kept.insert({BundlePath(bundle), PartialPathOf(BundlePath(bundle))});

    for (const Path& file : EntriesOf(bundles)) {
        if (!kept.contains(file)) Bin(file);
    }
    for (const Path& file : EntriesOf(manifests)) {
        // The version file and the install mark share this folder and must stay, so other
        // extensions are passed over.
        if (file.extension() == ".manifest" && !kept.contains(file)) Bin(file);
    }
}

void PackageCache::Bin(const Path& path) const {
    Files::CreateFolder(bin);
    std::error_code error;
    // The new name keeps a file from clashing with one of the same name that was binned earlier. A
    // path that has already vanished is no error, since it is gone as wanted.
    fs::rename(path, bin / NewGuidDigits(), error);
    if (error && error != std::errc::no_such_file_or_directory) {
        throw IoError("{} cannot be cleared: {}", path.string(), error.message());
    }
}

void PackageCache::EmptyBin(std::stop_token stop, const std::function<void(float)>& onProgress) const {
    const std::vector<Path> entries = EntriesOf(bin);
    for (size_t index = 0; index < entries.size() && !stop.stop_requested(); ++index) {
        // What stays is out of the way, and is tried again when the package is next initialised.
        std::error_code ignored;
        fs::remove_all(entries[index], ignored);
        // This counts entries, not bytes: four entries report 0.25, 0.5, 0.75 and 1, while a whole
        // folder from `BinAllBundles` is a single step.
        if (onProgress) onProgress(static_cast<float>(index + 1) / static_cast<float>(entries.size()));
    }
}

// `base_ab12.bundle` becomes `base_ab12.part` in the same folder; the argument itself is not
// changed.
Path PartialPathOf(const Path& bundlePath) { return Path(bundlePath).replace_extension(".part"); }

}  // namespace Platform
