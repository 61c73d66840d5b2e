#pragma once

#include "pack/sources.h"

namespace Pack {

/// Reads every template and scene as the app will, looks for "@location" in the other JSON assets, and records what
/// each refers to. A location outside the package must be one of the built-in resources, which lie in
/// `resourceFolder`; without that folder, the package is the built-in content itself. Throws one error that lists
/// every faulty file.
void CheckReferences(Sources& sources, const std::filesystem::path& resourceFolder);

}  // namespace Pack
