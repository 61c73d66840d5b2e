#pragma once

#include "pack/sources.h"
#include "platform/packages/manifest.h"

namespace Pack {

/// Lays the sources out in bundles. Without a version, the digest of all it says is the manifest's version.
Platform::ManifestRecord LayOut(const std::string& packageName, const Sources& sources, const std::string& version);

/// The whole file of one of the manifest's bundles.
Platform::Bytes BundleFile(const Platform::ManifestRecord& manifest, int32_t bundle, const Sources& sources);

}  // namespace Pack
