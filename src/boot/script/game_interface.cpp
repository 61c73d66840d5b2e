/*
 * Passes host events and direct calls on to functions of one script module. The functions are
 * looked up once and cached, and every call to them goes through `Call`, which skips empty ones.
 * On a new connection, `ConnectSuccess` sends "bind_user"; the later user info event is what tells
 * the scripts of success and starts the heartbeat.
 */
#include "boot/script/game_interface.h"

#include "boot/script/lua_manager.h"
#include "boot/update/flow_events.h"
#include "framework/events/notification.h"
#include "net/config/configs.h"
#include "net/login/account_data.h"
#include "net/native/third_sdk_event_type.h"
#include "net/session/heart_beat.h"
#include "net/session/json_request_data.h"
#include "net/session/session_events.h"
#include "platform/host/device.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

// Needs the Lua state to exist, since the module is loaded through it. Pair each call with
// `ClearLuaFunction`, which undoes both steps.
void GameInterface::Init() {
    ListenToBus();
    CacheFunctions(LuaManager::Instance()->lua->Require("Data/GameData").As<Ref<ScriptObject>>());
}

// Caching from an empty module empties every slot, which lets go of the old state's functions.
void GameInterface::ClearLuaFunction() {
    Notification::RemoveAll(this);
    CacheFunctions({});
}

void GameInterface::ListenToBus() {
    using namespace ThirdSDKEventType;
    const auto listen = [this](const char* event, void (GameInterface::*handler)(Args)) {
        // The last argument names the owner, by which `RemoveAll(this)` finds these subscriptions
        // again.
        Notification::Listen(event, {this, handler}, this);
    };
    listen(SessionEvents::EVENT_TYPE_SOCKET_SUCCESS, &GameInterface::ConnectSuccess);
    listen(SessionEvents::MSG_NET_RECONNECTED, &GameInterface::Reconnect);
    listen(SessionEvents::user_info, &GameInterface::UpdateUserInfo);
    listen(NATIVE_WXSHARE_SUCCESS, &GameInterface::ShareSuccess);
    listen(NATIVE_ANTIADDICTION_INFO, &GameInterface::ReceiveAntiAddictionInfo);
    listen(NATIVE_ANTIADDICTION_CERTIFICATION, &GameInterface::ReceiveAntiAddictionCertification);
    listen(FlowEvents::kInitAssetBundleOk, &GameInterface::initABOK);

    // The scripts take these callbacks as if the hall server had sent them.
    for (const char* event : {NATIVE_PAY_FAILED, NATIVE_LOGIN_FAILED, SDK_LOGOUT_FAILED, NATIVE_PAY_CANCEL}) {
        listen(event, &GameInterface::ReceiveDate);
    }

    // The rest become script events of the same name: first those with their text, then those without.
    const Ref<GameInterface> self = this;
    for (const char* event :
         {NATIVE_GET_SCHEME, NATIVE_GET_GAMESCHEME, NATIVE_SMSCOSE_FAILED, NATIVE_BIND_PHONE_SUCCESS,
          NATIVE_BIND_PHONE_FAIL, NATIVE_ISBIND_PHONE_SUCCESS, NATIVE_ISBIND_PHONE_FAIL, NATIVE_SET_SubScription}) {
        // Reads the first argument, so these events must be raised with at least one; the group
        // below needs none. Each lambda copies the `event` pointer, and so keeps its own name
        // after the loop moves on.
        Notification::Listen(
            event, [self, event](Args args) { self->DispatchEvent(event, {args[0].ToString()}); }, this);
    }
    for (const char* event : {NATIVE_SET_MINISCHENE, NATIVE_SubScriptionSuccess, NATIVE_SubScriptionFail}) {
        Notification::Listen(
            event, [self, event](Args) { self->DispatchEvent(event); }, this);
    }
}

// Every slot is assigned on each call, so nothing of an earlier module remains. The script names
// do not always match the members: `funcClearLuaCacheGObj` comes from "ClearMJLuaCacheGObj".
void GameInterface::CacheFunctions(const Ref<ScriptObject>& module) {
    const auto find = [&](const char* name) { return module ? module->Get(name).As<Function>() : Function(); };
    funcShareSuccess = find("ShareSuccess");
    funcAntiAddictionInfo = find("AntiAddictionInfo");
    funcAntiAddictionCertification = find("AntiAddictionCertification");
    funcCreateTips = find("CreateTips");
    funcReceiveDate = find("ReceiveDate");
    funcSocketClose = find("SocketClose");
    funcEnterHall = find("EnterHall");
    funcLoginFail = find("LoginFail");
    funcLoginError = find("LoginError");
    funcDispatchEvent = find("DispatchEvent");
    funcEnterConnectView = find("EnterConnectView");
    funcClearLuaCacheGObj = find("ClearMJLuaCacheGObj");
    funcTodoTasksLuaCacheGObj = find("TodoTasks");
    funcBlackTipGObj = find("ShowBlackTip");
    funcJumpViewShowViewGObj = find("JumpViewShowView");
    funcShowUpViewGObj = find("funcShowUpView");
    funcInitABOK = find("initABOK");
}

// Takes the function by value, so it stays held during the call even if the script itself runs
// `ClearLuaFunction` and empties the slot.
void GameInterface::Call(Function function, Args args) {
    if (function) Guard("telling the hall's scripts", [&] { function->Call(args); });
}

// Puts the name in front of the arguments: "ShowAntiAddiction" with {"AntiAddictionInfo"} calls
// the script function with those two texts, in that order.
void GameInterface::DispatchEvent(Text eventType, Args args) {
    Value::Array arguments = {eventType};
    arguments.insert(arguments.end(), args.begin(), args.end());
    Call(funcDispatchEvent, arguments);
}

void GameInterface::ShowNormalTip(Text message) {
    // Building the text with `WriteJson` escapes quotes and line breaks in the message, which
    // joining strings would not.
    ShowBlackTip(WriteJson(JsonObject{{"type", "normal"}, {"des", message}, {"fontType", "sys"}}));
}

void GameInterface::ConnectSuccess(Args) {
    const Ref<AccountData> account = AccountData::Instance();
    JsonObject user{{"authorCode", account->AuthorCode()}, {"yidun_device_id", account->DeviceId}};
    // The version setting is itself JSON text: {"version": "1.2"} sends "1.2" as "c_version". If
    // it does not parse or has no such member, the field is left out and the message still goes.
    const Json content = TryParseJson(BaseConfigs::Get().UdVersion).value_or(Json());
    if (const Json* version = FindMember(content, "version")) user["c_version"] = *version;
    user["mobile_model"] = Device::Current().model;
    user["mobile_system"] = Device::Current().operatingSystem;
    user["channel_id"] = MjConfigs::Get().LoginType;
    JsonRequestData::SendMsg("bind_user", std::move(user));
}

// The scripts get two calls, first the connect view and then the event, so a listener to the event
// runs after the view call.
void GameInterface::Reconnect(Args) {
    EnterConnectView();
    DispatchEvent(SessionEvents::MSG_NET_RECONNECTED);
}

// To the scripts, the connection has succeeded only once the server has accepted the player.
void GameInterface::UpdateUserInfo(Args) {
    DispatchEvent(SessionEvents::EVENT_TYPE_SOCKET_SUCCESS);
    HeartBeat::Instance()->startHeartBeat();
}

// The data goes first, so the scripts already have it when the event asks them to show it. The
// event carries a fixed word, not the data.
void GameInterface::ReceiveAntiAddictionInfo(Args args) {
    Call(funcAntiAddictionInfo, {args[0].ToString()});
    DispatchEvent("ShowAntiAddiction", {"AntiAddictionInfo"});
}

}  // namespace Halmora
