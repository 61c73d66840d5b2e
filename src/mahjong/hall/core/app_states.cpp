/*
 * Takes the application from loading through login to the hall as a chain of states, most of which
 * request their successor. Preloading leads to the end of loading, and that to login. There a
 * user_info event moves on to the hall, while a failure brings up the login view and leaves the
 * state unchanged. The login listeners live exactly from OnEnter to OnExit.
 */
#include "mahjong/hall/core/app_states.h"

#include "boot/script/game_interface.h"
#include "framework/core/util.h"
#include "framework/ui/ui_manager.h"
#include "mahjong/hall/core/preloading.h"
#include "net/config/configs.h"
#include "net/login/login_manager.h"
#include "net/native/ga_manager.h"
#include "net/session/socket_connect.h"
#include "platform/core/clock.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void AppState::LogStep(std::string_view step) const {
    // The name comes from the dynamic type, so this one method logs the right state for each
    // derived class.
    VAZizev::Log("Start process {0}.{1} {2}", ShortNameOf(typeid(*this)), step, Clock::RealTime());
}

void StateLoading::OnEnter(const Value&) {
    LogStep("OnEnter");
    // The next state is requested only in the callback, so loading lasts until preloading reports
    // its end.
    Preloading::Instance()->StarPreloading([] {
        RequestGameState(GameStates::LOADINGEND);
        GameInterface::Instance()->DispatchEvent("InitLuaLocalData", {""});
    });
}

void StateLoadingEnd::OnEnter(const Value&) {
    LogStep("OnEnter");
    GaManager::SendTecLog("BILOG_EVENT_LOAD_STATELOADINGEND");
    RequestGameState(GameStates::LOGIN);
    _owner->isLoadIngEnd = true;
}

void StateLogin::OnEnter(const Value&) {
    LogStep("OnEnter");
    // Listening starts before Login is called, so that an event sent during the call is not
    // missed. The last argument is the owner by which OnExit removes all three listeners.
    Notification::Listen(SessionEvents::user_info, {this, &StateLogin::OnUserInfo}, this);
    Notification::Listen("native_login_failed", {this, &StateLogin::OnLoginFailed}, this);
    Notification::Listen(LoginManager::NATIVE_LOGIN_FAILED_1, {this, &StateLogin::OnWebLoginFailed}, this);
    LoginManager::Login(&OpenFirstView);
}

void StateLogin::OnExit(const Value&) {
    LogStep("OnExit");
    Notification::RemoveAll(this);
}

void StateLogin::OpenFirstView() {
    if (BaseConfigs::Get().fromScene == "guestFeed") {
        UIManager::OpenUIAsyn("TryWhickCard");
    } else {
        // The old canvas is cleared in the callback, so it stays in place while the view is being
        // opened.
        UIManager::OpenUIAsyn("LoginView", [](const Ref<UIBase>&) { RemoveMainCanvas(); });
    }
}

void StateLogin::RemoveMainCanvas() { Util::ClearChild(Scene::Find("UIRoot/UICamera1")); }

void StateLogin::OnUserInfo(Args) { RequestGameState(GameStates::HALL); }

void StateLogin::OnLoginFailed(Args) {
    const auto reveal = [](const Ref<UIBase>&) {
        UIManager::CloseUI("NetLoading");
        RemoveMainCanvas();
    };
    // Opening a window that is open calls nobody back, and the waiting window would stay over it for good.
    if (const Ref<UIBase> view = UIManager::GetOpenUI("LoginView")) return reveal(view);
    UIManager::OpenUIAsyn("LoginView", reveal);
}

void StateLogin::OnWebLoginFailed(Args args) {
    // The view is handled as for the other failure; in addition the first argument is passed on as
    // text, so this event has to carry at least one.
    OnLoginFailed(args);
    GameInterface::Instance()->LoginFail(args[0].ToString());
}

void StateHall::OnEnter(const Value&) {
    SocketConnect::Instance()->setLockState(true);
    VAZizev::Log("开始app ---->开始切换到Hall----------------------start = {0}  end = {1}", _owner->game_running_time,
                 Util::GetLocalTime());
    _owner->ChangeScene("Hall");
}

}  // namespace Halmora
