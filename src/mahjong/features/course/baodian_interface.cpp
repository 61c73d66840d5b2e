/*
 * Ties the course to the hall's login and opens its window, and builds its usage events. The boot
 * row waits for the account's user info before it starts the course, and resets the course when
 * dropped.
 */
#include "mahjong/features/course/baodian_interface.h"

#include "framework/ui/ui_manager.h"
#include "mahjong/features/course/baodian_module.h"
#include "mahjong/features/course/course_names.h"
#include "mahjong/hall/messages/messages.h"
#include "mahjong/hall/messages/net_work_wrapper.h"
#include "net/native/ga_manager.h"

namespace Halmora {

namespace {

void OnLoggedIn(const Json&) {
    // Unregistering first makes this run once for each registration, so later "user_info" messages
    // do not start the course again.
    NetWorkWrapper::Instance()->UnregisterMsg(Messages::CMD_USER_INFO, &OnLoggedIn);
    ModuleManager::Init();
}

}  // namespace

void ModuleManager::Init() { BaodianModule::Init(); }

HallManager ModuleManager::Row() {
    return {.init = [] { NetWorkWrapper::Instance()->RegisterMsg(Messages::CMD_USER_INFO, &OnLoggedIn); },
            .drop = &BaodianModule::Reset};
}

void BaodianInterface::OpenBaodianWin() { VelKit::UIManager::OpenUIAsyn(UINameConst::BaodianView); }

void BaodianInterface::SendBaoDianGaLog(Text button, Text action, Text scene, Text stats, Text trunk, Text branch,
                                        Text leaf, Text remark) {
    JsonObject event{{"button", button}, {"action", action}};
    // The texts are held by reference, not copied; they last until this call returns.
    const std::pair<const char*, Text> details[] = {{"scene", scene},   {"stats", stats}, {"trunk", trunk},
                                                    {"branch", branch}, {"leaf", leaf},   {"remark", remark}};
    for (const auto& [key, text] : details) {
        // The event for a finished purchase, for example, carries just button, action, scene and
        // stats.
        if (!text.empty()) event[key] = text;
    }
    GaManager::SendGaLog(GaEventName::CL_BAODIAN, event);
}

}  // namespace Halmora
