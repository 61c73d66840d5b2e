/*
 * Turns notifications on the bus into state changes, login handling and script events. `StartUp`
 * attaches the listeners first and registers the states second, because the first state is
 * requested over that same bus. A login result goes two ways: a copy without credentials to the
 * event log, and the full text to the login chain.
 */
#include "mahjong/hall/core/game_manager.h"

#include "boot/script/game_interface.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/events.h"
#include "framework/ui/ui_manager.h"
#include "mahjong/hall/core/app_states.h"
#include "net/login/login_manager.h"
#include "net/native/ga_manager.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr char kUnreadCountChanged[] = "CUSTOMER_SERVICE_MESSAGE_COUNT_CHANGE";

/// At any depth, and also inside the texts in which the host wraps a document.
void StripCredentials(Json& json) {
    if (JsonObject* members = json.if_object()) {
        // Names match exactly, and an absent one is no error. Erasing comes before the descent, so
        // the removed values are not walked through.
        for (const char* credential : {"token", "jwttoken", "userPwd", "authorCode"}) members->stable_erase(credential);
        for (auto& member : *members) StripCredentials(member.value());
    } else if (JsonArray* items = json.if_array()) {
        for (Json& item : *items) StripCredentials(item);
    } else if (auto wrapped = json.is_string() ? TryParseJson(AsString(json)) : std::nullopt) {
        // A text such as "42" parses as JSON too, but has no members to strip and stays exactly as
        // it was.
        if (!wrapped->is_structured()) return;
        StripCredentials(*wrapped);
        // The inner document is written back as text, so the member stays a string:
        // "{\"token\":\"x\",\"id\":1}" becomes "{\"id\":1}".
        json = WriteJson(*wrapped);
    }
}

std::string WithoutCredentials(const std::string& loginResult) {
    // Text that does not parse is replaced by an empty object, so "{}" is logged and not the raw
    // text, which could still hold a credential.
    Json result = TryParseJson(loginResult).value_or(JsonObject());
    StripCredentials(result);
    return WriteJson(result);
}

}  // namespace

void RequestGameState(GameStates state) { Notification::Trigger(Events::GAME_STATE_CHANGE, {state}); }

void GameManager::StartUp() {
    Notification::Listen("native_login_success", {this, &GameManager::LoginSuc}, this);
    Notification::Listen("native_switch_back", {this, &GameManager::AppSwitchBack}, this);
    Notification::Listen("EnterHall", {this, &GameManager::EnterHall}, this);
    Notification::Listen(Events::GAME_STATE_CHANGE, {this, &GameManager::OnGameStateChange}, this);
    Notification::Listen(kUnreadCountChanged, {this, &GameManager::OnCustomerServiceMessageCountChange}, this);
    // Must follow the listeners: it raises "GAME_STATE_CHANGE", which would otherwise find nobody
    // here to act on it.
    initStateMachine();
}

void GameManager::initStateMachine() {
    stateMachine.RegistState(Make<StateLoading>(), int32_t(GameStates::LOADING));
    stateMachine.RegistState(Make<StateLoadingEnd>(), int32_t(GameStates::LOADINGEND));
    stateMachine.RegistState(Make<StateLogin>(), int32_t(GameStates::LOGIN));
    stateMachine.RegistState(Make<StateHall>(), int32_t(GameStates::HALL));
    // Comes last because the change happens inside this call, and a state entered here may request
    // another one, which has to be registered by then.
    RequestGameState(GameStates::LOADING);
}

void GameManager::ChangeScene(const std::string& sceneName, bool fromPlugin) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (sceneName == "Hall") audio->ChangeAudio(1);
    if (!fromPlugin) UIManager::Destroy();
    audio->StopBgAudio();
    Scene::Load(sceneName);
}

void GameManager::OnGameStateChange(Args args) { stateMachine.ChangeState(args[0].As<int32_t>()); }

void GameManager::LoginSuc(Args args) {
    const std::string result = args[0].ToString();
    GaManager::SendTecLog(GaEvent::BILOG_EVENT_LOGIN_SUC, WithoutCredentials(result));
    LoginManager::LoginSuc(result);
}

void GameManager::AppSwitchBack(Args) { VAZizev::FlushLog(); }

void GameManager::EnterHall(Args) { LoginManager::EnterHall(); }

// Passes the count on to the scripts under the same event name.
void GameManager::OnCustomerServiceMessageCountChange(Args args) {
    GameInterface::Instance()->DispatchEvent(kUnreadCountChanged, {args[0].As<int32_t>()});
}

}  // namespace Halmora
