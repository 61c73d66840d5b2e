#include "net/login/login_manager.h"

#include "framework/codec/ft_des.h"
#include "framework/core/logging.h"
#include "framework/core/util.h"
#include "framework/events/notification.h"
#include "framework/ui/ui_manager.h"
#include "net/config/configs.h"
#include "net/config/data_storage.h"
#include "net/login/account_data.h"
#include "net/login/account_reply.h"
#include "net/login/device_id.h"
#include "net/login/query.h"
#include "net/native/ga_manager.h"
#include "net/native/native_manager.h"
#include "net/native/sdk_manager.h"
#include "net/ports.h"
#include "net/session/heart_beat.h"
#include "net/session/http.h"
#include "net/session/socket_connect.h"
#include "platform/core/guid.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;
using Text = LoginManager::Text;

namespace {

constexpr char kWaitingWindow[] = "NetLoading";
constexpr int32_t kLoginTimeLimit = 10;
constexpr int32_t kChainTimeLimit = 30;

/// Posts the fields, followed by those that every web login has.
void PostLogin(std::string_view path, FormFields fields, std::string_view addressNote) {
    const Configs::Values& configs = Configs::Get();
    std::string& base = LoginManager::loginUrl;
    if (base.empty() || Contains(configs.currentKey, "VIRE")) base = configs.mainloginUrl;
    VAZizev::Log("{0}{1}", addressNote, base);
    VAZizev::Log("param: appID={0}&clientId={1}&imei=null", Configs::appId, configs.mainclientId);

    fields.insert(fields.end(), {{"appId", ToText(Configs::appId)},
                                 {"clientId", configs.mainclientId},
                                 {"imei", "null"},
                                 {"uuid", DataStorage::PPS_UUID.Get()}});
    Http::Instance()->HttpPost(base + std::string(path), fields, &LoginManager::LoginResult, kLoginTimeLimit);
}

/// Runs a step of the chain after the login, which gives true when it led on. The chain stops without a word at a step
/// that does not, and the waiting window would then cover the login screen for its whole patience: it goes at once.
template <class Step>
void GoOn(Step step) {
    bool hasLedOn = false;
    try {
        hasLedOn = step();
    } catch (...) {
        UIManager::CloseUI(kWaitingWindow);
        throw;
    }
    if (!hasLedOn) UIManager::CloseUI(kWaitingWindow);
}

void BindToProduct(int32_t userid, Text deviceId, Text snsToken) {
    const QueryParams params{{"appId", ToText(HLConfigs::appId)},
                             {"clientId", HLConfigs::clientId()},
                             {"imei", "null"},
                             {"packageName", MjConfigs::Get().packageName},
                             {"sdk_yidun_device_id", deviceId},
                             {"snsId", FtDes::FtEncode("cm2halmora:" + ToText(userid))},
                             {"snsToken", snsToken},
                             {"uuid", GetDeviceUUID()}};
    const auto enter = [](bool ok, Text text) {
        GoOn([&] {
            if (!AcceptedResult(ok, text)) return false;
            LoginManager::nvmjloginSuccess(text);
            return true;
        });
    };
    Http::Instance()->HttpGet(HLConfigs::Get().loginUrl + "open/v3/user/processSnsId?" + PlainQuery(params), enter,
                              kChainTimeLimit);
}

void AskForProductToken(int32_t userid, const std::string& deviceId, const std::string& token) {
    const std::string url =
        fmt::format("{}open/v4/user/get_login_token?app_id={}&game_id={}&client_id={}&user_id={}&token={}",
                    Configs::Get().mainloginUrl, Configs::appId, Configs::gameId,
                    PlainQueryValue(Configs::Get().mainclientId), userid, PlainQueryValue(token));
    const auto bind = [userid, deviceId](bool ok, Text reply) {
        GoOn([&] {
            const auto granted = AcceptedResult(ok, reply);
            if (granted)
                BindToProduct(userid, deviceId, TextForm(RequireMember(RequireMember(*granted, "data"), "token")));
            return granted.has_value();
        });
    };
    Http::Instance()->HttpGet(url, bind, kChainTimeLimit);
}

}  // namespace

void LoginManager::LoginLogic() {
    if (!DataStorage::HasKey(DataStorage::PPS_UUID.key)) DataStorage::PPS_UUID.Save(NewGuidDigits());
    PostLogin("open/v4/user/createGuest", {}, "登录地址------------------");
}

void LoginManager::LoginByToken(Text token) {
    PostLogin("open/v4/user/loginByToken", {{"token", token}}, "登录token地址------------------");
}

void LoginManager::LoginResult(bool ok, Text text) {
    if (!ok) return Notification::Trigger(NATIVE_LOGIN_FAILED_1, {text});
    const Json reply = ParseJson(text, "the login reply");
    if (HasMember(reply, "error")) return;

    const Json& result = RequireMember(reply, "result");
    if (HasMember(result, "tcpsrv")) {
        LoginGame(WriteJson(result));
    } else if (const Json* token = FindMember(result, "token")) {
        LoginByToken(TextForm(*token));
    } else if (const Json* info = FindMember(result, "info")) {
        Notification::Trigger(NATIVE_LOGIN_FAILED_1, {TextForm(*info)});
    }
}

void LoginManager::LoginSuc(Text text) {
    VAZizev::Log("A native login arrived");
    VIRELoginSuc(text);
}

void LoginManager::VIRELoginSuc(Text text) { Util::IsVexmo() ? HLSdkLoginSuc(text) : LoginGame(text); }

void LoginManager::LoginGame(Text text) {
    GoOn([&] {
        const Json result = ParseJson(text, "the login result");
        const std::string token = TextForm(RequireMember(result, "token"));
        const std::string jwt = TextForm(RequireMember(result, "jwttoken"));
        const std::string deviceId = TextForm(Member(result, "deviceId"));
        const auto userid = Parse<int32_t>(TextForm(RequireMember(result, "userId")));
        DataStorage::VIRELoginToken.Save(token);
        DataStorage::VIREJwtToken.Save(jwt);
        AccountData::Instance()->SetKemoInfo(userid, deviceId);
        AskForProductToken(userid, deviceId, token);
        return true;
    });
}

void LoginManager::nvmjloginSuccess(Text text) {
    const Ref<AccountData> account = AccountData::Instance();
    account->ParseData(text);
    GaManager::SetUserId(ToText(account->UserId()), account->Token());
    NativeManager::Instance()->SetSurvey(ToText(account->getMainUserId()), account->getMainJwtToken());
    isChange = false;
    EnterGame();
}

void LoginManager::HLSdkLoginSuc(Text text) {
    loginAndroid(text);
    const Ref<AccountData> account = AccountData::Instance();
    GaManager::SetUserId(ToText(account->UserId()), account->JwtToken());
    isChange = false;
    EnterGame();
}

void LoginManager::loginAndroid(Text text) { AccountData::Instance()->ParseSdkData(text); }

void LoginManager::loginIos(Text text) {
    const Json result = ParseJson(TextForm(RequireMember(ParseJson(text), "responseData")), "responseData");
    AccountData::Instance()->ParseData(WriteJson(JsonObject{{"result", result}}));
}

void LoginManager::EnterGame() {
    UIManager::OpenUIAsyn(kWaitingWindow, {}, "Login");
    EnterHall();
}

void LoginManager::EnterHall() {
    const Ref<AccountData> account = AccountData::Instance();
    Log::Warning("{}:{}", account->IP(), account->Port());
    GaManager::SendTecLog(GaEvent::BILOG_EVENT_SCOKET_START,
                          WriteJson(JsonObject{{"ip", account->IP()}, {"port", account->Port()}}));
    SocketConnect::Instance()->Connect(account->IP(), account->Port());
}

void LoginManager::Logout() {
    LogoutLogic();
    SDKManager::Instance()->Logout();
}

void LoginManager::LogoutLogic() {
    SocketConnect::Instance()->DisConnect();
    HeartBeat::Instance()->StopHeartBeat();
    isChange = true;
    NetPorts::Get().backToLogin();
}

void LoginManager::LoginByType(Text type) {
    UIManager::OpenUIAsyn(kWaitingWindow, {}, "normal");
    SDKManager::Instance()->LoginByType(type);
}

void LoginManager::SharePic(Text path, Text scene, Text title, Text desc, Text content) {
    NativeManager::Instance()->WechatSharePic(path, scene, title, desc, content);
}

}  // namespace Halmora
