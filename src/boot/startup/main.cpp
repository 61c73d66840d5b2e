/*
 * Starts the host code and drives it each frame. OnCreate prepares configuration, native bridge,
 * log, screen and downloads, and OnStart then lets LoadingManager build the services on top of
 * them. OnUpdate delivers notifications and timers first and handles input afterwards.
 */
#include "boot/startup/main.h"

#include "boot/download/down_load_util_new.h"
#include "boot/startup/loading_manager.h"
#include "framework/core/logging.h"
#include "framework/core/timer.h"
#include "framework/events/notification.h"
#include "framework/ui/ui_manager.h"
#include "net/config/configs.h"
#include "net/native/ga_manager.h"
#include "net/native/native_wrapper.h"
#include "net/native/sdk_manager.h"
#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/storage/settings.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

void SetUpScreen() {
    Quality::Current().verticalSync = 0;
    Quality::Current().pixelLightCount = 0;

    Screen::Settings& screen = Screen::GetSettings();
    screen.runInBackground = true;
    screen.neverSleep = true;
    // The permitted directions are set before automatic rotation is chosen, which leaves it the
    // two landscape positions.
    screen.allowLandscapeLeft = screen.allowLandscapeRight = true;
    screen.allowPortrait = screen.allowPortraitUpsideDown = false;
    Screen::SetOrientation(ScreenOrientation::Automatic);

    Input::SetMultiTouch(false);
}

void ReportStart() {
    constexpr char kHasStartedBefore[] = "UserCache";
    // The key is checked before it is written below, so the first launch reports "new" and later
    // ones "old" for as long as the setting survives.
    GaManager::SendTecLog(GaEvent::BILOG_EVENT_MAIN, Settings::HasKey(kHasStartedBefore) ? "old" : "new");
    Settings::SetInt(kHasStartedBefore, 1);
}

void AnswerBackKey() {
    const PackageProperties& properties = MjConfigs::Get();
    if (!properties.isShowEscape) return;
    // Without the confirm option the key goes straight to the SDK's exit; otherwise a dialog
    // opens.
    if (!properties.isExitConfirm) return SDKManager::Instance()->SdkExit(properties.LoginType);
    UIManager::OpenUIAsyn("ExitConfirmDialog", [](const Ref<UIBase>& window) {
        // The callback may get no window, hence the test. As last sibling the dialog is drawn over
        // the others.
        if (window) window->Node()->SetAsLastSibling();
    });
}

}  // namespace

void Main::OnCreate() {
    VAZizev::Log("Main created at {0} s", Clock::RealTime());
    MjConfigs::Init();
    NativeWrapper::Init();
    // The output choice is copied before Init, so the log starts up with it.
    VAZizev::IsOutputConsole = BaseConfigs::Get().IsOutputConsole;
    VAZizev::Init();

    // Keeps this object through scene changes; otherwise the updates below would stop with the
    // first scene.
    Node()->MakePersistent();
    SetUpScreen();
    DownLoadUtilNew::Instance()->Init();
    ReportStart();
}

void Main::OnStart() {
    VAZizev::Log("Play mode {0}", BaseConfigs::PlayMode());
    LoadingManager::Instance()->InitAwake();
    if (BaseConfigs::Get().IsOutputConsole && debug) debug->SetActive(true);
}

void Main::OnQuit() { VAZizev::FlushLog(); }

void Main::OnUpdate() {
    Notification::Update();
    Timer::Update();
    // Until the hall's assets are usable, and again after a logout, presses open no window.
    if (Input::PointerWentDown() && LoadingManager::Instance()->isAbInitOk) {
        UIManager::OpenUIAsyn("ClickPanel", {}, Vec3(Input::PointerPosition(), 0));
    }
    if (Input::KeyWentDown(Key::Back)) AnswerBackKey();
}

}  // namespace Halmora
