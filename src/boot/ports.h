#pragma once

#include <cstdint>
#include <string>

#include "net/vocabulary.h"
#include "platform/json/json.h"

namespace Halmora {

/// Where the fishing package lies: below either root, in the version's folder.
struct FishingContent {
    std::string cdnUrl1;
    std::string cdnUrl2;  ///< The fallback.
    std::string cdnVer;
};

/// Who is logged in to the fishing game.
struct FishingSession {
    int64_t userId = 0;
    std::string jwttoken;
    std::string userPwd;
    std::string authorCode;
    std::string token;
    Platform::JsonArray userList;  ///< The known accounts, each {"id", "token"}.
};

/// What start-up and the plug-in host need from the floors above them. The app fills every member before the first
/// frame; a test fills the few it needs. A member that has no default throws when it is called. Main thread only.
struct BootPorts {
    using Text = const std::string&;

    struct Fishing {
        /// Makes the fishing game's platform bridge, which must exist before the game is entered.
        Callback createPlatformBridge = [] {};

        /// Without a content root, the hall leaves the fishing package alone.
        Delegate<FishingContent()> content = [] { return FishingContent(); };
        Delegate<void(const FishingContent&)> setContent;

        /// The account server's base, which ends in "/".
        Delegate<std::string()> sdkUrl;
        /// Points both the account server and the game's web server at this base.
        Delegate<void(Text url)> setServerUrl = [](Text) {};
        Delegate<std::string()> clientId;

        Delegate<FishingSession()> session;
        Delegate<void(const FishingSession&)> setSession;

        /// Raises an event on the fishing bus, at once.
        Delegate<void(Text eventName, Args args)> trigger;
        /// Opens the fishing message box with the text of that key and an OK button.
        Delegate<void(Text textKey, Callback ok)> showMessageBox;

        /// The two halves of the tear-down: the game's objects, then its services and packages.
        Callback destroyAll;
        Callback destroyPlatformServices;
    } fishing;

    struct PostProcessing {
        /// Disables the post-processing layer on a camera's object.
        Delegate<void(const Ref<SceneObject>& camera)> switchOff = [](const Ref<SceneObject>&) {};
        /// Drops what it has cached, because the content is loaded anew.
        Callback reset = [] {};
    } postProcessing;

    /// Opens the hall's tip dialog with the buttons "取消" and "确定". Its mask and close button also run `close`.
    Delegate<void(Text message, Callback ok, Callback close)> openTipDialog;

    static BootPorts& Get();
};

}  // namespace Halmora
