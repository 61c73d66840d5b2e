#include "boot/plugins/plugins_manager.h"

#include "boot/plugins/common_sdk.h"
#include "boot/plugins/fish_res.h"
#include "boot/plugins/mj_fsm_manager.h"
#include "boot/plugins/plugins_fish.h"
#include "boot/ports.h"
#include "boot/script/game_interface.h"
#include "framework/events/notification.h"
#include "framework/ui/ui_manager.h"
#include "net/config/configs.h"
#include "platform/storage/deployment.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void PluginsManager::Init() {
    InitFish();
    Notification::Listen("LoadingEndPluginManager", {this, &PluginsManager::runAction}, this);
}

void PluginsManager::InitFish() {
    const BootPorts::Fishing& fishing = BootPorts::Get().fishing;
    fish_cdnVer = fishing.content().cdnVer;
    if (HLConfigs::Get().loginUrl == HLConfigs::TestLoginUrl()) {
        fishing.setServerUrl(Deployment::Text("fishing.testSdkUrl", HLConfigs::TestLoginUrl()));
    }
    MJFsmManager::Instance()->Init();
}

void PluginsManager::ChangeFishCdnVer(Text cdnVer) {
    const std::string root = Deployment::Text("fishing.localCdnUrl");
    BootPorts::Get().fishing.setContent({.cdnUrl1 = root, .cdnUrl2 = root, .cdnVer = fish_cdnVer + "/" + cdnVer});
}

int32_t PluginsManager::CheckPluginsStatsu(Text str) const {
    if (str == "fish") return FISHRes::Instance()->GetStatus();
    return str == "ddz" ? kPluginReady : kPluginNotDownloaded;
}

void PluginsManager::PreLoad(Text pluginName) {
    if (pluginName == "fish") FISHRes::Instance()->PreLoad();
}

void PluginsManager::ClickPlugins(Text str) {
    if (str == "fish") StartCheckFISH();
}

void PluginsManager::StartCheckFISH() {
    const Ref<FISHRes> fish = FISHRes::Instance();
    if (fish->GetStatus() == kPluginReady) {
        PluginsFish::Instance()->EnterFish();
    } else if (fish->GetStatus() == kPluginDownloading) {
        isShowFISHDownUI = true;
        ShowDownUI("fish");
        ShowTips("3D捕鱼游戏正在下载中...");
    } else if (judgePluginsSpace("fish", fish->TotalSize())) {
        StartDownFish();
    } else {
        UIManager::OpenUIAsyn("CommonFreeDiskSpace");
    }
}

void PluginsManager::StartDownFish() {
    ShowTips("开始下载3D捕鱼");
    ShowDownUI("fish");
    isShowFISHDownUI = true;
    FISHRes::Instance()->StartDown();
}

void PluginsManager::StartDownDDZ() {
    ShowDownUI("ddz");
    ShowTips("开始下载斗地主");
    isShowDDZDownUI = true;
}

void PluginsManager::ExitPlugin(Text pluginName) {
    if (pluginName == "Fish") PluginsFish::Instance()->ExistFish();
}

bool PluginsManager::judgePluginsSpace(Text str_p, int64_t m_size) const {
    return (str_p == "fish" || str_p == "ddz") && CommonSDK::HasRoomFor(m_size);
}

void PluginsManager::ShowDownUI(Text key) {
    // Scripts read the member by this spelling.
    GameInterface::Instance()->DispatchEvent("PluginStartDown", {WriteJson(JsonObject{{"plguin", key}})});
}

void PluginsManager::ShowTips(Text str) { GameInterface::Instance()->ShowNormalTip(str); }

void PluginsManager::TipDialog(Text str, Callback m_ok, Callback m_close) {
    BootPorts::Get().openTipDialog(str, std::move(m_ok), std::move(m_close));
}

void PluginsManager::initHallAtlas(Callback action) {
    m_action = std::move(action);
    Notification::Trigger("StartPreloading", {"PluginManager"});
}

void PluginsManager::runAction(Args) {
    if (m_action) m_action();
}

}  // namespace Halmora
