#pragma once

#include <cstdint>
#include <string>

namespace Platform {

/// What the host knows about the installed package: its edition, its channel and its switches.
struct PackageProperties {
    /// Those of this installation. A test or a driver may change them before the app reads them.
    static PackageProperties& Current();

    std::string packageName;
    std::string snsId;
    std::string wxAppId;
    std::string clientId;  ///< Of the product.
    int32_t intClientId = 0;
    std::string kmClientId;  ///< Of the maker's platform.
    int32_t kmIntClientId = 0;
    bool isInstallWC = false;    ///< The social app is installed.
    bool isShowFirends = false;  // Scripts know it by this spelling.
    bool isShowAuthentication = false;
    bool isShowCustomerService = false;
    std::string LoginType;       ///< The login channel.
    bool isShowEscape = false;   ///< The back key does something.
    bool isExitConfirm = false;  ///< The app confirms an exit itself, rather than asking the host.
    bool isRec = false;          ///< Screen recording is offered.
    bool isSupportAd = false;
    int32_t packagePlayMode = 2;
};

}  // namespace Platform
