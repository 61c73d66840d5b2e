#include "net/native/sdk_manager.h"

#include "framework/events/notification.h"
#include "framework/ui/ui_manager.h"
#include "net/config/configs.h"
#include "net/login/account_data.h"
#include "net/login/login_manager.h"
#include "net/native/ga_manager.h"
#include "net/native/native_wrapper.h"
#include "net/native/third_sdk_event_type.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;
using namespace ThirdSDKEventType;

namespace {

constexpr auto Send = &NativeWrapper::CallNativeFunction;

void ReportLogin(const char* action) { GaManager::SendGaLog(GaEvent::DlLogin, GaManager::BuildActionPar(action)); }

void SendLogin(const JsonObject& command) {
    ReportLogin(ActionValues::Click);
    Send(command);
}

}  // namespace

void SDKManager::Init() {
    const auto listen = [this](const char* callback, void (SDKManager::*handler)(Args)) {
        Notification::Listen(callback, {this, handler}, Ref(this));
    };
    listen("login_success_ret", &SDKManager::OnLoginSuccess);
    listen("login_failed_ret", &SDKManager::OnLoginFailed);
    listen("login_cancel_ret", &SDKManager::OnLoginCancel);
    listen("login_out_ret", &SDKManager::OnLogout);
    for (const char* end : {NATIVE_PAY_SUCCESS, NATIVE_PAY_FAILED, NATIVE_PAY_CANCEL})
        listen(end, &SDKManager::OnPayEnded);
}

void SDKManager::SwitchCmd(Text jsonStr, Text newCmd) {
    JsonObject callback = AsObject(ParseJson(jsonStr, "a native callback"));
    callback["cmd"] = newCmd;
    Notification::Trigger(newCmd, {WriteJson(callback)});
}

void SDKManager::OnLoginSuccess(Args args) {
    ReportLogin(ActionValues::Success);
    SwitchCmd(args[0].ToString(), NATIVE_LOGIN_SUCCESS);
}

void SDKManager::OnLoginFailed(Args args) {
    ReportLogin(ActionValues::Failure);
    OnLoginCancel(args);
}

void SDKManager::OnLoginCancel(Args args) {
    LoginManager::isChange = true;
    SwitchCmd(args[0].ToString(), NATIVE_LOGIN_FAILED);
}

void SDKManager::OnLogout(Args args) {
    if (LoginManager::isChange) return;
    SwitchCmd(args[0].ToString(), SDK_LOGOUT_FAILED);
    LoginManager::LogoutLogic();
}

void SDKManager::OnPayEnded(Args) { UIManager::CloseUI(std::string(kPayWindow)); }

void SDKManager::LoginByType(Text loginType) { SendLogin({{"cmd", "loginByType"}, {"loginType", loginType}}); }

void SDKManager::LoginByToken() {
    SendLogin({{"cmd", "loginByToken"}, {"token", AccountData::Instance()->getMainToken()}});
}

void SDKManager::LoginByLiveAccountId(Text accountId, Text pwd) {
    SendLogin({{"cmd", "loginByLiveAccount"}, {"account", accountId}, {"pwd", pwd}});
}

void SDKManager::LoginByPhone(Text phone, Text code) {
    SendLogin({{"cmd", "mobileLogin"}, {"mobile", phone}, {"smsCode", code}});
}

void SDKManager::GetSmsCode(Text phone, Text userId) {
    Send({{"cmd", "getSms"}, {"mobile", phone}, {"userId", userId}});
}

void SDKManager::GetSmsCodeB(Text phone, Text userId) {
    Send({{"cmd", "getSmsB"}, {"mobile", phone}, {"userId", userId}});
}

void SDKManager::CheckUserIsBindMobile(Text phone, Text code, Text userId) {
    Send({{"cmd", "checkUserIsBindMobile"}, {"mobile", phone}, {"smsCode", code}, {"userId", userId}});
}

void SDKManager::bindByVerifyCode(Text userId, Text phone, Text code) {
    Send({{"cmd", "bindByVerifyCode"}, {"mobile", phone}, {"smsCode", code}, {"userId", userId}});
}

void SDKManager::SdkExit(Text sdkName) { Send({{"cmd", "ask_sdk_exit_ornot"}, {"sdk", sdkName}}); }
void SDKManager::Quit() { FrameLoop::RequestQuit(); }
void SDKManager::SetLoginUrl(Text loginUrl) { Send({{"cmd", "updateUrl"}, {"url", loginUrl}}); }
void SDKManager::SetUUID(int32_t userid) { Send({{"cmd", "SetUUID"}, {"userid", userid}}); }
void SDKManager::SetVersion(Text version) { Send({{"cmd", "SetVersion"}, {"version", version}}); }
void SDKManager::CallNativeFunction(Text cmd) { Send({{"cmd", cmd}}); }

void SDKManager::RegisterApp(Text id, Text appSecret) {
    Send({{"cmd", "registerApp"}, {"appID", id}, {"appSecret", appSecret}});
}

void SDKManager::ShowCollectedThirdInfoWith() {
    Send({{"cmd", "showCollectedThirdInfoWith"},
          {"serverUrl", Configs::Get().mainloginUrl},
          {"appId", Configs::appId},
          {"gameId", Configs::gameId},
          {"clientId", Configs::Get().mainclientId}});
}

}  // namespace Halmora
