#include "boot/plugins/fish_res.h"

#include "boot/plugins/mj_fsm_manager.h"
#include "boot/plugins/plugins_manager.h"
#include "boot/script/game_interface.h"
#include "framework/core/logging.h"
#include "framework/events/notification.h"
#include "net/native/ga_manager.h"
#include "platform/core/clock.h"
#include "platform/storage/settings.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

bool IsWatched() { return PluginsManager::Instance()->isShowFISHDownUI; }

}  // namespace

void FISHRes::InitStatus() {
    const Ref<MJFsmManager> package = MJFsmManager::Instance();
    if (package->OpenFishDN) package->CheckVersion({this, &FISHRes::CheckV});
}

void FISHRes::CheckV(int32_t status, int64_t totalSize) {
    m_status = status;
    m_totalSize = totalSize;
}

void FISHRes::PreLoad() {
    const Ref<PluginsManager> plugins = PluginsManager::Instance();
    if (m_status == kPluginNotDownloaded && plugins->isAutoDown && plugins->judgePluginsSpace("fish", m_totalSize))
        StartDown();
}

void FISHRes::StartDown() {
    m_status = kPluginDownloading;
    m_startTime = Clock::UtcMilliseconds();
    MJFsmManager::Instance()->SyncAssets({this, &FISHRes::OnProgress}, {this, &FISHRes::OnFinish});
}

void FISHRes::OnProgress(float percent) {
    if (IsWatched()) Notification::Trigger(PluginEvent::EventFISHDownProcess, {ToText(percent, "F2")});
}

void FISHRes::OnFinish(bool isSuccess) {
    if (m_status != kPluginDownloading) return;
    if (!isSuccess) {
        m_status = kPluginNotDownloaded;
        Notification::Trigger(PluginEvent::EventFISHDownFailed);
        GaManager::SendTecLog("bilog_event_fish_download_fail");
        return SendMsgToLua(0);
    }

    Settings::SetInt(kLobbyLoadedSetting, 1);
    m_status = kPluginReady;
    Notification::Trigger(PluginEvent::EventFISHDownFinished);
    SendMsgToLua(1);

    const int64_t duration = Clock::UtcMilliseconds() - m_startTime;
    VAZizev::Log("下载完成-----------------= {0}", duration);
    GaManager::SendTecLog("bilog_event_fish_download_success", WriteJson(JsonObject{{"down_time", duration}}));
}

void FISHRes::SendMsgToLua(int32_t status) {
    if (!IsWatched()) return;
    GameInterface::Instance()->DispatchEvent("PluginDFinish",
                                             {WriteJson(JsonObject{{"plguin", "fish"}, {"status", status}})});
}

}  // namespace Halmora
