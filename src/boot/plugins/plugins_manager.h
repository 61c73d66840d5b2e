#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// The hall's sub-games, by key: tells their status, downloads them and enters them. Only "fish" exists; "ddz" is
/// reserved. Main thread only.
class PluginsManager : public VelKit::Singleton<PluginsManager> {
public:
    using Text = const std::string&;

    void Init();
    void InitRes() { InitFish(); }
    /// Starts the check of the fishing package's version.
    void InitFish();
    /// For development: takes the fishing package from a folder of the deployment's "fishing.localCdnUrl".
    void ChangeFishCdnVer(Text cdnVer);

    /// A `PluginStatus`. Scripts call it by this spelling.
    int32_t CheckPluginsStatsu(Text str) const;
    /// Downloads quietly, if there is a need and room.
    void PreLoad(Text pluginName);
    /// The player's tap: enters the game, or starts or shows its download.
    void ClickPlugins(Text str);
    void StartCheckFISH();
    void StartDownFish();
    /// Takes "Fish", with a capital.
    void ExitPlugin(Text pluginName);

    void InitDDZ() {}
    void StartCheckDDZ() {}
    void StartDownDDZ();

    /// Whether the key is known, and more than that many bytes are free.
    bool judgePluginsSpace(Text str_p, int64_t m_size) const;
    void ShowDownUI(Text key);
    void ShowTips(Text str);
    void TipDialog(Text str, Callback m_ok, Callback m_close);

    /// Has the hall preload its assets, and then runs the action.
    void initHallAtlas(Callback action);

    std::string loginData;  ///< For scripts.
    bool isAutoDown = true;
    bool isShowFISHDownUI = false;  ///< The player has asked for the download, so its progress and end are announced.
    bool isShowDDZDownUI = false;
    std::string fish_cdnVer;  ///< The fishing content's version folder at start.

private:
    void runAction(Args);

    Callback m_action;
};

}  // namespace Halmora
