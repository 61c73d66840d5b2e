/*
 * Brings up the services that the hall needs and then waits for the client id before it starts the
 * update flow. InitAwake builds the update manager early but does not run it; onEnterAddr does
 * that through ShowLoadingUI. The isFirst flag decides between the first run and the return after
 * a logout.
 */
#include "boot/startup/loading_manager.h"

#include "boot/plugins/common_sdk.h"
#include "boot/plugins/plugins_manager.h"
#include "boot/update/apk_up_controller.h"
#include "boot/update/mj_up_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/logging.h"
#include "framework/core/util.h"
#include "framework/events/notification.h"
#include "framework/ui/ui_manager.h"
#include "net/config/configs.h"
#include "net/native/ad_interface.h"
#include "net/native/customer_service_sdk.h"
#include "net/native/ga_manager.h"
#include "net/native/native_manager.h"
#include "net/session/heart_beat.h"
#include "platform/core/clock.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void LoadingManager::InitAwake() {
    GaManager::SendTecLog("BILOG_EVENT_LOAD_LOADINGMANAGER");
    initAssetPackages();
    ApkUpController::InitAwake();
    PluginsManager::Instance()->Init();
    // Set before the listener below exists, so the first ShowLoadingUI takes the Run branch.
    isFirst = true;
    VAZizev::Log("Packages set up at {0} s", Clock::RealTime());

    Node()->SetName(AdInterface::kCallbackObject);
    Node()->AddComponent<CustomerServiceSDK>();
    Node()->AddComponent<AdInterface>();
    Util::ClientId = Configs::Get().mainclientId;
    BaseConfigs::Get().isApk = false;

    UIManager::Init();
    AudioManager::Instance()->init();
    HeartBeat::Instance()->Init();

    // The listener is in place before the SDK starts, so an id announced during its Init is not
    // missed.
    Notification::Listen(NativeManager::kSetClientId, {this, &LoadingManager::onEnterAddr}, this);
    CommonSDK::Instance()->Init();
}

void LoadingManager::initAssetPackages() {
    HallDriver().Create<MJUpManager>(MJUpManager::CreateParameters{.PlayMode = BaseConfigs::PlayMode()});
}

void LoadingManager::onEnterAddr(Args) {
    // Stops listening at once, so a repeated announcement does not start the flow a second time.
    Notification::Remove(NativeManager::kSetClientId, {this, &LoadingManager::onEnterAddr}, this);
    VAZizev::Log("Client id announced at {0} s", Clock::RealTime());
    ShowLoadingUI();
}

void LoadingManager::ShowLoadingUI() {
    if (isFirst) {
        MJUpManager::Instance()->Run();
    } else {
        MJUpManager::Instance()->BackToLogin();
    }
}

void LoadingManager::BackToLogin() {
    // Both flags change before the delayed call: ShowLoadingUI will take the other branch, and
    // Main stops opening its click window in the meantime.
    isFirst = false;
    isAbInitOk = false;
    CallAfter(0.02f, {this, &LoadingManager::ShowLoadingUI});
}

}  // namespace Halmora
