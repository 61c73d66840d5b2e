#pragma once

#include <string>

namespace Halmora {

/// Checks downloaded archives against the MD5 digests in "check.json". Main thread only.
class ResController {
public:
    /// Reads the downloaded list, or else the one that ships with the app.
    static void InitABMd5Config();
    /// The path counts from the archive folder. One that is not listed is logged, and fails.
    static bool checkFile(const std::string& file_path);
};

}  // namespace Halmora
