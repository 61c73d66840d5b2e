#include "boot/plugins/common_sdk.h"
#include "boot/plugins/plugins_manager.h"
#include "boot/plugins/ui_downing.h"
#include "framework/core/describe_singleton.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

void DescribePlugins() {
    DescribeSingleton<PluginsManager>("PluginsManager")
        .State("loginData", &PluginsManager::loginData)
        .State("isAutoDown", &PluginsManager::isAutoDown)
        .State("isShowFISHDownUI", &PluginsManager::isShowFISHDownUI)
        .State("isShowDDZDownUI", &PluginsManager::isShowDDZDownUI)
        .State("fish_cdnVer", &PluginsManager::fish_cdnVer)
        .Method("Init", &PluginsManager::Init)
        .Method("InitRes", &PluginsManager::InitRes)
        .Method("InitFish", &PluginsManager::InitFish)
        .Method("InitDDZ", &PluginsManager::InitDDZ)
        .Method("ChangeFishCdnVer", &PluginsManager::ChangeFishCdnVer)
        .Method("PreLoad", &PluginsManager::PreLoad)
        .Method("CheckPluginsStatsu", &PluginsManager::CheckPluginsStatsu)
        .Method("ClickPlugins", &PluginsManager::ClickPlugins)
        .Method("StartCheckFISH", &PluginsManager::StartCheckFISH)
        .Method("StartCheckDDZ", &PluginsManager::StartCheckDDZ)
        .Method("StartDownFish", &PluginsManager::StartDownFish)
        .Method("StartDownDDZ", &PluginsManager::StartDownDDZ)
        .Method("ShowDownUI", &PluginsManager::ShowDownUI)
        .Method("ShowTips", &PluginsManager::ShowTips)
        .Method("judgePluginsSpace", &PluginsManager::judgePluginsSpace)
        .Method("TipDialog", &PluginsManager::TipDialog)
        .Method("ExitPlugin", &PluginsManager::ExitPlugin)
        .Method("initHallAtlas", &PluginsManager::initHallAtlas);

    Describe<UIDowning, Component>("UIDowning")
        .Field("ui_percent", &UIDowning::ui_percent)
        .Field("ui_image", &UIDowning::ui_image)
        .Field("img_progress", &UIDowning::img_progress);

    DescribeSingleton<StoreKitMgr>("StoreKitMgr").Method("GoToComment", &StoreKitMgr::GoToComment);
}

const Bindings kBindings(DescribePlugins);

}  // namespace

}  // namespace Halmora
