#pragma once

#include <optional>
#include <string>

#include "net/config/mj_configs.h"

// The hall's start-up configuration. Hosts come from the deployment file (docs/wire.md). Main thread only.
//
// Each class takes its `Values` when they are first asked for, so start-up reads the platform properties and applies
// the login override file before anything calls `Configs::Get`.
namespace Halmora {

struct BaseConfigs {
    static constexpr bool IsOpenReport = false;
    static constexpr char LuaSrcDir[] = "/AssetsMJ/Scripts/Lua/";
    static constexpr char VERSION[] = "2.7";  ///< Of the hall protocol.
    static constexpr int32_t AntiAddictionNamespace = 72;
    static constexpr int32_t webglCDNMode = 1;
    static constexpr bool IsJudgeXY = true;
    static constexpr bool isMiniGame = false;
    static constexpr bool isMiniGameHall = false;
    static constexpr char UpdateLocalABVersion[] = "Assets/Version/version.json";
    static constexpr char PackageName[] = "VaDodivur";  ///< The hall's content package.

    struct Values {
        bool IsOutputConsole = false;  ///< Debug output, and the "debug/" content folders.
        int32_t packagePlayMode = MjConfigs::Get().packagePlayMode;
        std::string cdnVer = "6.1210";  ///< The version folder on the content server.
        std::string UdVersion;          ///< The JSON text of the content version, once the update flow knows it.
        bool isApk = false;
        std::string osDir = "MJ_Android";
        float bundleVersion = MjConfigs::bundleVersion;
        int32_t uikg = 1;
        std::string channel = "main";
        bool isTestCancelURL = false;
        std::string requestAddress = "/template/appCancel/note.html";  ///< Goes after `appAccountCancelURL`.
        std::string fromScene;                                         ///< "guestFeed" skips the loading window.

        // Only scripts read these.
        std::string cdnmode = "debug";
        bool moduleABResEnabled = false;
        bool isIOSColdUpdate = true;
        std::string platform = "android";
        std::string ABRes = "Assets/AssetsMJ/ABRes";
        int32_t bundleVersionCode = MjConfigs::bundleVersionCode;
        bool isMjGame = true;
        bool isUseLua = true;
        std::string snsId = MjConfigs::Get().snsId;
        std::string wxAppId = MjConfigs::Get().wxAppId;
    };
    static Values& Get();

    /// `packagePlayMode`, or 0 when that is outside 0 to 3.
    static int32_t PlayMode();
    /// The bundle version with four decimals: "6.1210".
    static std::string BundleVersionText();
    /// The version of the last content update, or else `BundleVersionText`.
    static std::string ContentVersionText();
    /// The login override file.
    static std::string getLoginPath();
    static std::string ABZipPath();
    static std::string ABZipFilePath();
    static std::string XYPath();
    static std::string BiServerUrl();
    static std::string appAccountCancelURL();
    /// The second piece of the fishing client id; throws when there is none. Scripts know it by this spelling.
    static std::string fish_versin();
};

/// The maker's platform account.
struct NVConfigs : BaseConfigs {
    static constexpr int32_t appId = 9999;
    static constexpr int32_t gameId = 81405;
    static constexpr int32_t projectId = 81405;
    static constexpr int32_t cloudId = 112;
    static constexpr char fish_sns[] = "pelrod2fish";

    struct Values {
        std::optional<std::string> strClientId;
    };
    static Values& Get();

    /// The content roots, main and fallback. They end in "/".
    static std::string cdnurl();
    static std::string cdnUrl2();
    static std::string clientId();
    static int32_t intClientId();
    /// The SDK login server: the test one once the product's account server has been overridden.
    static std::string loginUrl();
    static std::string crashReportAppId();
};

/// The mahjong product.
struct HLConfigs : BaseConfigs {
    static constexpr int32_t appId = 9999;
    static constexpr int32_t gameId = 132;
    static constexpr int32_t projectId = 132;
    static constexpr int32_t cloudId = 72;
    static constexpr char fish_sns[] = "mj2fish";

    /// The product's account server as it is deployed, and its test twin.
    static std::string DefaultLoginUrl();
    static std::string TestLoginUrl();

    struct Values {
        std::optional<std::string> strClientId;    ///< What the host announced.
        std::string loginUrl = DefaultLoginUrl();  ///< It ends in "/".
    };
    static Values& Get();

    static std::string cdnurl();
    static std::string cdnUrl2();
    static std::string clientId();
    static int32_t intClientId();
    static std::string crashReportAppId();
};

/// What the rest of the hall reads: copies, which later changes to the other classes do not reach.
struct Configs : BaseConfigs {
    static constexpr int32_t appId = NVConfigs::appId;
    static constexpr int32_t gameId = NVConfigs::gameId;
    static constexpr int32_t projectId = NVConfigs::projectId;
    static constexpr int32_t cloudId = NVConfigs::cloudId;
    static constexpr const char* fish_sns = NVConfigs::fish_sns;

    struct Values {
        std::string cdnurl = NVConfigs::cdnurl();
        std::string cdnUrl2 = NVConfigs::cdnUrl2();
        std::string mainclientId = NVConfigs::clientId();
        int32_t mainintClientId = NVConfigs::intClientId();
        std::string mainloginUrl = NVConfigs::loginUrl();
        std::string currentKey = "VIRE";
        std::string loginUrl = HLConfigs::Get().loginUrl;
        std::string url = HLConfigs::Get().loginUrl;
        std::string clientId = HLConfigs::clientId();
        int32_t intClientId = HLConfigs::intClientId();
    };
    static Values& Get();

    /// Width over height of the design resolution.
    static float designRatio();
    static std::string crashReportAppId() { return NVConfigs::crashReportAppId(); }
};

}  // namespace Halmora
