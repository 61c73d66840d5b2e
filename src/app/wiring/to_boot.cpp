#include "app/wiring/wiring.h"
#include "boot/download/down_load_util_new.h"
#include "boot/plugins/cdn_down_manager.h"
#include "boot/plugins/clear_unused_cache_file.h"
#include "boot/plugins/plugins_fish.h"
#include "boot/script/game_interface.h"
#include "boot/script/lua_manager.h"
#include "boot/startup/loading_manager.h"
#include "boot/update/mj_up_manager.h"
#include "framework/ports.h"
#include "framework/ui/lua_ui_base.h"
#include "net/ports.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

using Text = const std::string&;

void WireScripts(FrameworkPorts::Scripts& scripts) {
    scripts.windowRegistry = [] { return LuaManager::Instance()->lua->GetGlobal("LuaUIConfig"); };
    scripts.callWindowHook = &LuaManager::CallWindowHook;
    scripts.bindWindow = [](const Ref<BridgeUIBase>& window) { return LuaManager::Instance()->BindLua(window); };
    scripts.dispatchEvent = [](Text name, Args args) { GameInterface::Instance()->DispatchEvent(name, args); };
    scripts.collectGarbage = [] {
        if (const auto manager = LuaManager::GetInstance()) manager->LuaGC();
    };
}

void WireDownloads(FrameworkPorts::Downloads& downloads) {
    downloads.downloadTexture = [](Text url, DownLoadUtilNew::TextureCallback arrived) {
        DownLoadUtilNew::Instance()->DownloadTexture(url, std::move(arrived));
    };
    downloads.updateImages = [] { DownLoadUtilNew::Instance()->Update(); };
    downloads.downloadRes = [](Text url) { return CDNDownManager::Instance()->DownloadRes(url); };
    downloads.clearUnusedCacheFiles = [] { ClearUnusedCacheFile::Instance()->ClearUnusedCacheFiles(); };
}

}  // namespace

void WireToBoot() {
    FrameworkPorts& framework = FrameworkPorts::Get();
    framework.config.playMode = [] { return MJUpManager::Instance()->PlayMode; };
    WireScripts(framework.scripts);
    WireDownloads(framework.downloads);

    NetPorts& net = NetPorts::Get();
    net.backToLogin = [] { LoadingManager::Instance()->BackToLogin(); };
    net.fishing.isRunning = [] {
        const auto fishing = PluginsFish::GetInstance();
        return fishing && fishing->isInFish;
    };
}

}  // namespace Halmora
