#pragma once

#include <set>
#include <string>
#include <vector>

#include "pack/rules.h"
#include "platform/packages/manifest.h"
#include "platform/storage/files.h"

/// Turns a content folder into a package. The same input gives the same bytes. See docs/content.md.
namespace Pack {

struct Options {
    Platform::Path folder;         ///< Holds the rules.
    std::vector<Mount> additions;  ///< Generated files, and files that replace the folder's.
    std::string version;           ///< When empty, it follows from the content.

    Platform::Path out;  ///< Receives the version file, the signed manifest and the bundles, unless it is empty.
    Platform::Bytes privateKey;
    bool prune = false;  ///< Deletes the package's earlier files from `out`.

    Platform::Path loose;    ///< Receives the assets as plain files, unless it is empty.
    Platform::Path builtIn;  ///< The read-only data folder, whose resources the package may refer to.
    Platform::Path pictureCache;
};

struct Result {
    Platform::ManifestRecord manifest;
    std::set<Platform::Path> inputs;
};

/// Throws, before it writes anything, when the content is faulty.
Result Build(const Options& options);

}  // namespace Pack
