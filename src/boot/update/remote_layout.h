#pragma once

#include <string>

#include "platform/host/host.h"

namespace Halmora {

/// The folder that holds a package's files on a content server. The root ends in "/".
inline std::string RemoteFolder(const std::string& root, const std::string& version) {
    return root + version + "/" + Platform::Host::kPlatform;
}

}  // namespace Halmora
