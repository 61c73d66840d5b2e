#pragma once

#include <vector>

#include "fishing/vocabulary.h"

namespace Fish {

class SDKInterface;

/// The fishing game's root, on the persistent object "Global". It pumps the socket, the event bus and the actions once
/// a frame, and lives until the tear-down. Main thread only.
class Global : public Component {
public:
    /// The settings that the launcher, the account client and the rules share: `Global::Get().sdkUrl`. They outlive
    /// the root. Addresses and the client id start as the deployment has them (docs/wire.md), or else empty.
    struct Values {
        Values();

        std::optional<std::string> originalDeviceId;
        std::vector<std::string> GameServerList;  ///< The account servers of all environments.
        std::string packageName = "com.norvane.marlo.official";
        bool isHW = false;
        std::string lang = "CN";  ///< "CN", "TW" or "EN".

        std::string cdnUrl1;  ///< The content root, which ends in "/".
        std::string cdnUrl2;  ///< Its fallback.
        std::string cdnVer = "1.510n";
        int32_t buildVer = 0;
        std::optional<std::string> fishResourceVer;
        std::optional<std::string> baseResourceVer;
        std::string platform = "android";
        std::string displayVersion = "v1.510";

        // The session, which the hall's cross-login writes.
        std::string authorCode;
        std::string token;
        std::string jwttoken;
        std::string userPwd;
        std::optional<JsonArray> userList;

        std::string loginTypeLeft = "nvAccount";
        std::string loginTypeRight;
        std::string loginTypeAuto = "nvAccount";
        std::string realNameSdk = "norvane";
        std::string exitSdk;
        bool disableCSGroup = true;
        bool disableCSButton = true;
        bool enableHandleEventException = true;  ///< `EventCenter::Trigger` swallows what its listeners throw.
        bool enableYidunCaptcha = true;

        int32_t cloudId = 3;
        int32_t gameId = 9999;
        int32_t fishGameId = 28;
        int32_t sdkGameID = 10010;

        std::string privacyUrl;
        std::string protocolUrl;
        std::string childPrivacyUrl;
        std::string sdkUrl;  ///< The account server's base, which ends in "/".
        std::string srvUrl;  ///< The base of the game's web server.

        bool manifestLoaded = false;
        bool loadConfigFlag = false;
        bool loadLuaFlag = false;
        bool quit = false;
        std::optional<std::string> SystemLanguage;
        bool pluginExit = false;  ///< Asks to leave the game. The next frame does so, once.
        std::string m_clientId;   ///< Its second piece, between underscores, is the game's version.
    };
    static Values& Get();

    /// The root. It is made when there is none, also by the four accessors that follow.
    static Ref<Global> inst();

    static std::string clientId() { return inst()->ownClientId; }
    static void SetClientId(std::string value) { inst()->ownClientId = std::move(value); }
    /// "game" at the table.
    static std::string currentScene() { return inst()->sceneName; }
    static void SetCurrentScene(std::string value) { inst()->sceneName = std::move(value); }

    /// Sets `sdkUrl` and `srvUrl`.
    static void SetServerUrl(const std::string& url) { Get().sdkUrl = Get().srvUrl = url; }

    /// These reach through to `Certificate`.
    static bool verified();
    static void SetVerified(bool value);
    static int32_t nextCheckTime();
    static void SetNextCheckTime(int32_t value);
    static int32_t checkInterval();
    static void SetCheckInterval(int32_t value);

    Global();

    /// Measures the table and loads the tables and the paths, once the packages are ready. The first failure ends it
    /// and reaches the caller.
    void StartGame();
    void LoadConfig();
    /// The movement classes, the paths and the tracks, which `Config::Reset` loads again too.
    static void LoadTableRuntime();

    void OnUpdate() override;

    Ref<SDKInterface> sdkInterface;

private:
    void Init();

    std::string ownClientId;
    std::string sceneName;
};

}  // namespace Fish
