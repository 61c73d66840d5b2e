#pragma once

#include "fishing/shell/global.h"
#include "platform/packages/package_parameters.h"

namespace Fish {

/// Where the fishing packages lie: below a content root, in the version's folder, in the platform's.
class HostRemoteServices : public Platform::RemoteFolders {
public:
    using RemoteFolders::RemoteFolders;

    static std::string GetHostServerURL() { return FolderBelow(Global::Get().cdnUrl1); }
    static std::string GetHostServerFallbackURL() { return FolderBelow(Global::Get().cdnUrl2); }
    /// Of the differential archives.
    static std::string GetZipServerURL() { return GetHostServerURL() + "_dif"; }

private:
    // The host layer is a phone's, whatever the app runs on.
    static std::string FolderBelow(const std::string& root) { return root + Global::Get().cdnVer + "/android"; }
};

}  // namespace Fish
