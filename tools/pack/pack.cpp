/*
 * Runs the whole build: read the rules, gather the sources, check their references, lay out the
 * manifest, then write the requested outputs. Each stage needs what the one before it left in the
 * sources. All checking and layout is finished before the first output is written, so faulty
 * content leaves the output folders as they were. Both writers go through `WriteIfChanged`.
 */
#include "pack/pack.h"

#include "pack/bundles.h"
#include "pack/references.h"
#include "platform/packages/package_files.h"

using namespace Platform;

namespace Pack {
namespace {

void WriteIfChanged(const Path& file, ByteSpan content) {
    // The size is compared first, so a file of another length is not read at all. A file with the
    // same content is left untouched and keeps its modification time.
    const bool isSame =
        Files::Exists(file) && Files::Size(file) == content.size() && std::ranges::equal(Files::Read(file), content);
    if (!isSame) Files::Write(file, content);
}

/// The version file goes last, so that a server never names a version that it cannot serve.
void WriteRemote(const Manifest& manifest, const Sources& sources, const Options& options) {
    const std::string& package = manifest.Record().package;
    std::set<Path> current;
    const auto write = [&](const std::string& name, ByteSpan content) {
        // The path is remembered even when the file turns out to be unchanged, since pruning
        // deletes what is not in `current`. `insert` returns the path's place in the set whether
        // or not it is new.
        WriteIfChanged(*current.insert(options.out / name).first, content);
    };
    for (int32_t index = 0; index < std::ssize(manifest.Bundles()); ++index) {
        write(PackageFiles::BundleName(package, manifest.Bundles()[index]),
              BundleFile(manifest.Record(), index, sources));
    }
    write(PackageFiles::ManifestName(package, manifest.Version()),
          PackageFiles::WriteManifest(manifest, options.privateKey));
    write(PackageFiles::VersionName(package), AsBytes(manifest.Version()));

    // Pruning waits until the version file names the new manifest; earlier, it could remove files
    // that the old version still pointed to.
    if (!options.prune) return;
    for (const Path file : Files::List(options.out, package + "_*")) {
        if (!current.contains(file)) Files::Delete(file);
    }
}

/// The folder may hold other things too, so only what an earlier run listed is ever deleted from it.
void WriteLoose(const Manifest& manifest, const Sources& sources, const Path& folder) {
    const Path list = folder / PackageFiles::LooseManifestName(manifest.Record().package);
    if (Files::Exists(list)) {
        // The earlier list must be read before it is overwritten at the end, or assets that have
        // since left the package would stay behind.
        const auto earlier = PackageFiles::ReadLooseManifest(Files::Read(list));
        for (const AssetRecord& asset : earlier->Assets()) {
            if (!sources.contains(asset.path)) Files::Delete(Files::JoinInside(folder, asset.path));
        }
    }
    for (const auto& [location, source] : sources) WriteIfChanged(Files::JoinInside(folder, location), source.bytes);
    WriteIfChanged(list, AsBytes(PackageFiles::WriteLooseManifest(manifest)));
}

}  // namespace

Result Build(const Options& options) {
    const Rules rules(options.folder);
    auto [sources, inputs] = Gather(rules, options.additions, options.pictureCache);
    // The rules shape the result as much as the assets do, so a change to them must count as a
    // changed input.
    inputs.insert(options.folder / Rules::kFileName);
    // Besides checking, this fills in the references from which `LayOut` derives the needs of each
    // asset. An empty `builtIn` is passed on as empty, because joining it would give the relative
    // path "Resources".
    CheckReferences(sources, options.builtIn.empty() ? Path() : options.builtIn / "Resources");

    const Manifest manifest(LayOut(rules.PackageName(), sources, options.version));
    if (!options.out.empty()) WriteRemote(manifest, sources, options);
    if (!options.loose.empty()) WriteLoose(manifest, sources, options.loose);
    return {manifest.Record(), std::move(inputs)};
}

}  // namespace Pack
