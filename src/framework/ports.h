#pragma once

#include <string>
#include <string_view>

#include "framework/vocabulary.h"

namespace Platform {
class Texture;
}

namespace VelKit {

class BridgeUIBase;
class LuaUIBase;

/// The moments of a `LuaUIBase` that the scripts' `LuaUIManager` hears of.
enum class WindowHook { OnCreate, OnActivate, OnStart, OnDeactivate, OnDispose, SetParam };

/// What the framework needs from the floors above it. The app fills every member before the first frame; a test fills
/// the few it needs. The defaults are those of an app without configuration and without scripts, and a member that has
/// no default throws when it is called. Main thread only.
struct FrameworkPorts {
    using Text = const std::string&;

    struct Config {
        Delegate<float()> designRatio = [] { return 1.7777778f; };
        Delegate<std::string()> osDir;  ///< The folder name of the hall's package files.
        Delegate<std::string()> channel;
        Delegate<std::string()> udVersion;  ///< The JSON text of the content version.
        Delegate<std::string()> mainClientId;
        Delegate<bool()> isDebug = [] { return false; };
        Delegate<bool()> isSupportAd;
        Delegate<int()> playMode;                 ///< Of the hall's update flow.
        Delegate<std::string()> fishingLanguage;  ///< "CN", "TW" or "EN".
    } config;

    struct Scripts {
        /// The global table `LuaUIConfig`, or none.
        Delegate<Value()> windowRegistry = [] { return Value(); };
        /// Calls the hook of `LuaUIManager`. Only `SetParam` has a parameter.
        Delegate<void(WindowHook, const Ref<LuaUIBase>&, const Value& parameter)> callWindowHook;
        /// Has the scripts make the window's table, and returns it.
        Delegate<Value(const Ref<BridgeUIBase>&)> bindWindow;
        /// Hands an event to the script relay.
        Delegate<void(Text eventName, Args args)> dispatchEvent = [](Text, Args) {};
        Callback collectGarbage = [] {};
    } scripts;

    struct Downloads {
        using TextureArrived = Delegate<void(const Ref<Platform::Texture>&, Text url)>;

        Delegate<void(Text url, TextureArrived)> downloadTexture;
        /// The image downloader's step, once a frame.
        Callback updateImages = [] {};
        /// True when the file is there already; otherwise starts to fetch it.
        Delegate<bool(Text url)> downloadRes;
        Callback clearUnusedCacheFiles;
    } downloads;

    /// The native bridge and the service wrappers, for the members of `Util` that have the same names.
    struct Native {
        Callback getSchemeStr;
        Callback getServerUrlByIosSchemeUrl;
        Delegate<void(Text permissions)> requestPermission;
        Callback reportLbs;
        Delegate<void(Text citizenId, Text citizenName)> certification;
        Delegate<void(Text userId, Text jwtToken)> setSurvey;
        Delegate<void(Text product, Text price)> reportPay;
        Delegate<void(Text url)> openUrl;
        Callback quit;
        Delegate<void(Text userId, Text userName, Text vip)> openCustomerService;
        /// Once the terms are accepted, in this order: tells the SDK so, makes sure that the device id exists, sets the
        /// SDK's login address, starts crash reports, starts customer service.
        Callback startSdks;
    } native;

    /// Makes the in-app web view from its built-in template, and sets its address.
    Delegate<void(Text url)> openWebView;

    static FrameworkPorts& Get();
};

}  // namespace VelKit
