#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/rules.h"
#include "platform/core/bytes.h"

namespace Pack {

/// One asset on its way into a package.
struct Source {
    std::filesystem::path file;  ///< Errors name it.
    Treatment treatment;
    Platform::Bytes bytes;             ///< As the app will read them.
    std::set<std::string> references;  ///< The full locations of the package's assets that it names.
};

/// By location, so that every run sees them in one order.
using Sources = std::map<std::string, Source>;

struct Gathered {
    Sources sources;
    /// Every file and folder that was looked at: a change to one of them is a reason to pack again.
    std::set<std::filesystem::path> inputs;
};

/// Reads the files of the rules' folders, then the additions, each of which replaces what was at its location. SVG
/// becomes PNG, and an atlas gets the list of its folder's pictures.
Gathered Gather(const Rules& rules, const std::vector<Mount>& additions, const std::filesystem::path& pictureCache);

}  // namespace Pack
