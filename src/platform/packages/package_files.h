#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"
#include "platform/packages/manifest.h"

/// The files of a package, as `halmora-pack` writes them and the app reads them. See docs/content.md.
namespace Platform::PackageFiles {

/// Package names and versions become parts of file names and addresses, so they are letters, digits and ".-_" only,
/// and begin with a letter or digit. Throws a `FormatError` for any other.
void RequirePlainName(std::string_view name);

std::string VersionName(std::string_view package);
std::string ManifestName(std::string_view package, std::string_view version);
std::string BundleName(std::string_view package, const BundleRecord& bundle);
/// The unsigned manifest beside loose files.
std::string LooseManifestName(std::string_view package);

/// The version that a version file names. Throws a `FormatError`.
std::string ReadVersion(ByteSpan file);

Bytes WriteManifest(const Manifest& manifest, ByteSpan privateKey);

/// Throws a `FormatError` unless the file is signed with the key, and is the manifest of this package and version.
std::shared_ptr<const Manifest> ReadManifest(ByteSpan file, ByteSpan publicKey, std::string_view package,
                                             std::string_view version);

std::string WriteLooseManifest(const Manifest& manifest);
std::shared_ptr<const Manifest> ReadLooseManifest(ByteSpan file);

/// The header of a bundle that holds so many bytes of assets.
Bytes BundleHeader(int64_t assetBytes);

}  // namespace Platform::PackageFiles
