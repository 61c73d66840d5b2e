#include "fishing/shell/account/account_server.h"
#include "fishing/shell/account/sdk_interface.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/global.h"
#include "platform/storage/deployment.h"
#include "platform/storage/settings.h"

namespace Fish {

using namespace Platform;
using namespace AccountServer;

/// One call of the login family, and what each of its outcomes does. An outcome without a handler does nothing.
struct SDKInterface::LoginCall {
    std::string_view path;
    QueryParams params;          ///< Beside those of the device, which these replace.
    std::string_view loginKind;  ///< Empty for a call that is no attempt to log in.
    Delegate<void(Proof)> repeat;

    Unreachable unreachable;
    Replied withoutResult;
    Replied succeeded;
    Replied refused;
};

namespace {

constexpr char kLastLoginType[] = "lastLoginType";
constexpr char kLastLoginToken[] = "lastLoginToken";
const Settings::ProtectedKeys kCredentials{kLastLoginToken};

constexpr char kAccountLogin[] = "nvAccount";
constexpr char kGuestPath[] = "open/v4/user/ios/creategt";

// The rules accept "login_failed_ret" with any of these.
void FailWithError(const std::string& error) { EventCenter::Trigger(SdkEvents::MSG_LOGIN_FAILED, {error}); }
void FailWithText(const Reply& reply) { FailWithError(reply.text); }
void FailWithReply(const Reply& reply) { EventCenter::Trigger(SdkEvents::MSG_LOGIN_FAILED, {reply.whole}); }

void ShowRetry(const std::string&) { SDKInterface::ShowError(kRetryText); }
void ShowInfo(const Reply& reply) { SDKInterface::ShowError(reply.Text("info")); }

Replied Run(Callback action) {
    return [action](const Reply&) {
        if (action) action();
    };
}

Replied LogInAndReport(Ref<SDKInterface> sdk) {
    return [sdk](const Reply& reply) {
        sdk->loginByToken(reply.Text("token"));
        sdk->ReportRegister(reply.text);
    };
}

QueryParams BindingParams(const std::string& mobile, const std::string& vcode, const std::string& userId) {
    return {{"snsId", "mobile:" + mobile}, {"passwd", Global::Get().userPwd}, {"vcode", vcode}, {"userId", userId}};
}

}  // namespace

QueryParams SDKInterface::DeviceParams() {
    const DeviceInfo& device = Require(deviceInfo, "The device's record");
    return {{"appId", appId},         {"clientId", Global::clientId()}, {"idfa", device.idfa}, {"uuid", device.uuid},
            {"uuid_v4", device.uuid}, {"phoneType", device.phoneType},  {"mac", device.mac}};
}

QueryParams SDKInterface::ShortTraceParams() {
    return {{"BIParams", GetBIParams()},
            {"sdk_yidun_device_id", GetFingerPointId()},
            {"sdk_c_version", GetSdkClientVersion()},
            {"sdk_seesion_id", GetSdkSessionId()}};  // The server knows it by this spelling.
}

QueryParams SDKInterface::TraceParams() {
    QueryParams params = ShortTraceParams();
    params["original_deviceid"] = GetOriginalDeviceId();
    params["adTraceNamespace"] = GetAdTraceNamespace();
    params["adTraceAid"] = GetAdTraceAid();
    return params;
}

void SDKInterface::Send(LoginCall call, Proof proof) {
    if (!call.loginKind.empty()) {
        Settings::DeleteKey(kLastLoginToken);
        Settings::SetString(kLastLoginType, call.loginKind);
    }
    call.params.merge(DeviceParams());
    if (proof) proof->UpdateParamDict(call.params);

    const auto replied = [self = Ref(this), call](const Reply& reply) {
        if (self->StartCheck(reply.Result(), call.repeat)) return;
        const Replied& outcome = !reply.HasResult()  ? call.withoutResult
                                 : reply.Succeeded() ? call.succeeded
                                                     : call.refused;
        if (outcome) outcome(reply);
    };
    GetSigned(call.path, call.params, replied, call.unreachable);
}

void SDKInterface::loginByGuest(Proof proof) {
    Send({.path = kGuestPath,
          .params = TraceParams(),
          .loginKind = "nvGuest",
          .repeat = [self = Ref(this)](Proof passed) { self->loginByGuest(passed); },
          .unreachable =
              [](Text) {
                  ShowError(kRetryLaterText);
                  EventCenter::Trigger(SdkEvents::MSG_LOGIN_FAILED);
              },
          .withoutResult = &FailWithText,
          .succeeded = LogInAndReport(this),
          .refused = &FailWithText},
         proof);
}

void SDKInterface::CheckGuestAccount(Proof proof) {
    hasDeviceAccount = false;
    const QueryParams storeEdition{{"appId", "9999"}, {"clientId", Deployment::Text("fishing.storeClientId")}};
    Send({.path = kGuestPath,
          .params = Joined({storeEdition, TraceParams()}),
          .repeat = [self = Ref(this)](Proof passed) { self->CheckGuestAccount(passed); },
          .succeeded = Run([self = Ref(this)] {
              self->hasDeviceAccount = true;
              EventCenter::Trigger("update_login_types");
          })},
         proof);
}

void SDKInterface::sdkLoginWithPassword(Text mobile, Text password, Text userId, Proof proof) {
    Send({.path = "open/v4/user/ios/checkpd",
          .params = Joined({{{"mobile", mobile}, {"password", password}, {"userId", userId}}, TraceParams()}),
          .loginKind = kAccountLogin,
          .repeat = [=,
                     self = Ref(this)](Proof passed) { self->sdkLoginWithPassword(mobile, password, userId, passed); },
          .unreachable = &ShowRetry,
          .succeeded = LogInAndReport(this),
          .refused = &FailWithReply},
         proof);
}

void SDKInterface::getLoginVerifyCode(Text mobile, Callback action, Proof proof) {
    Send({.path = "open/v4/user/sendSmsVerifyCode",
          .params = Joined({QueryParams{{"mobile", mobile}}, TraceParams()}),
          .repeat = [=, self = Ref(this)](Proof passed) { self->getLoginVerifyCode(mobile, action, passed); },
          .unreachable = &ShowRetry,
          .succeeded = Run(action),
          .refused = &ShowInfo},
         proof);
}

void SDKInterface::getV5LoginVerifyCode(Text mobile, Callback action, Proof proof) {
    Send({.path = "open/v5/user/ios/senscode",
          .params = Joined({QueryParams{{"mobile", mobile}}, TraceParams()}),
          .repeat = [=, self = Ref(this)](Proof passed) { self->getV5LoginVerifyCode(mobile, action, passed); },
          .unreachable = &ShowRetry,
          .succeeded = Run(action),
          .refused = &ShowInfo},
         proof);
}

void SDKInterface::sdkLoginWithCode(Text mobile, Text smscode, Proof proof) {
    Send({.path = "open/v4/user/checkSmsVerifyCode",
          .params = Joined({{{"mobile", mobile}, {"vcode", smscode}, {"oaid", GetOaid()}}, TraceParams()}),
          .loginKind = kAccountLogin,
          .repeat = [=, self = Ref(this)](Proof passed) { self->sdkLoginWithCode(mobile, smscode, passed); },
          .unreachable = &ShowRetry,
          .succeeded = LogInAndReport(this),
          .refused = &ShowInfo},
         proof);
}

void SDKInterface::sdkResetPassword(Text mobile, Text password, Text smscode, Proof proof) {
    const auto useNewPassword = [=, self = Ref(this)] {
        if (Global::currentScene() != "game") return self->sdkLoginWithPassword(mobile, password);
        EventCenter::Trigger(SdkEvents::MSG_RESET_LOGIN_PASSWORD_SUCESS, {mobile, password});
    };
    const auto announceRefusal = [](const Reply& reply) {
        EventCenter::Trigger(SdkEvents::MSG_RESET_LOGIN_PASSWORD_FAILED, {reply.Text("info")});
    };
    Send({.path = "open/v4/user/ios/changepd",
          .params = Joined({{{"mobile", mobile}, {"password", password}, {"vcode", smscode}}, ShortTraceParams()}),
          .repeat = [=, self = Ref(this)](Proof passed) { self->sdkResetPassword(mobile, password, smscode, passed); },
          .unreachable = &ShowRetry,
          .succeeded = Run(useNewPassword),
          .refused = announceRefusal},
         proof);
}

void SDKInterface::bindMobile(Text mobile, Text vcode, Text userId, Callback action, Proof proof) {
    Send({.path = "open/v6/user/ios/dobbsnid",
          .params = Joined({BindingParams(mobile, vcode, userId), ShortTraceParams()}),
          .loginKind = kAccountLogin,
          .repeat = [=, self = Ref(this)](Proof passed) { self->bindMobile(mobile, vcode, userId, action, passed); },
          .unreachable = &ShowRetry,
          .succeeded = Run(action),
          .refused = &ShowInfo},
         proof);
}

void SDKInterface::binbSnid(Text mobile, Text vcode, Text userId, Proof proof) {
    Send({.path = "open/v6/user/ios/dobbsnid",
          .params = Joined({BindingParams(mobile, vcode, userId), ShortTraceParams()}),
          .repeat = [=, self = Ref(this)](Proof passed) { self->binbSnid(mobile, vcode, userId, passed); },
          .unreachable = &ShowRetry,
          .succeeded = Run([] { EventCenter::Trigger(SdkEvents::MSG_BIND_SNS_INFO_SUCCESS); }),
          .refused = &ShowInfo},
         proof);
}

void SDKInterface::loginByToken(Text token, Proof proof) {
    const auto forgetAndFail = [](const Reply& reply) {
        Settings::DeleteKey(kLastLoginType);
        Settings::DeleteKey(kLastLoginToken);
        FailWithReply(reply);
    };
    Send({.path = "open/v4/user/ios/lbtoken",
          .params = Joined({QueryParams{{"token", token}}, TraceParams()}),
          .loginKind = kAccountLogin,
          .repeat = [=, self = Ref(this)](Proof passed) { self->loginByToken(token, passed); },
          .unreachable = &FailWithError,
          .withoutResult = &FailWithText,
          .succeeded = [](const Reply& reply) { EventCenter::Trigger(SdkEvents::MSG_LOGIN_SUCCESS, {reply.Result()}); },
          .refused = forgetAndFail},
         proof);
}

void SDKInterface::wxlogin(Text snsId, Text snsToken, Text snsRefreshToken, Proof proof) {
    Send({.path = "open/v3/user/ios/psid",
          .params = Joined({QueryParams{{"snsId", snsId}, {"snsToken", snsToken}}, TraceParams()}),
          .loginKind = "weixin",
          .repeat = [=, self = Ref(this)](Proof passed) { self->wxlogin(snsId, snsToken, snsRefreshToken, passed); },
          .unreachable = &FailWithError,
          .withoutResult = &FailWithText,
          .succeeded = [self = Ref(this)](const Reply& reply) { self->loginByToken(reply.Text("token")); },
          .refused = &FailWithReply},
         proof);
}

}  // namespace Fish
