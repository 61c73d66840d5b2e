#include "boot/plugins/plugins_fish.h"
#include "boot/ports.h"
#include "framework/codec/ft_des.h"
#include "framework/core/logging.h"
#include "net/config/configs.h"
#include "net/login/account_data.h"
#include "net/login/device_id.h"
#include "net/login/query.h"
#include "net/session/http.h"
#include "platform/storage/settings.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr int32_t kRequestSeconds = 30;
constexpr char kFishingAppId[] = "10010";

const Settings::ProtectedKeys kCredentials{"login_token", "login_authorCode", "login_userList"};

/// The reply's "result" when its "code" is 0; otherwise null.
Json AcceptedResult(bool succeeded, const std::string& reply) {
    const Json result = succeeded ? Member(TryParseJson(reply).value_or(Json()), "result") : Json();
    return TextForm(Member(result, "code")) == "0" ? result : Json();
}

}  // namespace

void PluginsFish::LoginFISH() {
    VAZizev::Log("Cross-login: asking for a login token");
    const Ref<AccountData> account = AccountData::Instance();
    const std::string url = fmt::format(
        "{}open/v4/user/get_login_token?app_id={}&game_id={}&client_id={}&user_id={}&token={}",
        Configs::Get().mainloginUrl, Configs::appId, Configs::gameId, PlainQueryValue(Configs::Get().mainclientId),
        account->getMainUserId(), PlainQueryValue(account->getMainToken()));
    Http::Instance()->HttpGet(url, {this, &PluginsFish::OnLoginToken}, kRequestSeconds);
}

void PluginsFish::OnLoginToken(bool succeeded, const std::string& reply) {
    const Json token = Member(Member(AcceptedResult(succeeded, reply), "data"), "token");
    if (token.is_null()) return BoxExit();

    VAZizev::Log("Cross-login: binding the fishing account");
    const BootPorts::Fishing& fishing = BootPorts::Get().fishing;
    const QueryParams parameters = {
        {"clientId", fishing.clientId()},
        {"appId", kFishingAppId},
        {"snsToken", TextForm(token)},
        {"packageName", MjConfigs::Get().packageName},
        {"snsId", FtDes::FtEncode(fmt::format("{}:{}", Configs::fish_sns, AccountData::Instance()->getMainUserId()))},
        {"imei", "null"},
        {"uuid", GetDeviceUUID()},
    };
    Http::Instance()->HttpGet(fishing.sdkUrl() + "open/v3/user/processSnsId?" + PlainQuery(parameters),
                              {this, &PluginsFish::OnFishingLogin}, kRequestSeconds);
}

void PluginsFish::OnFishingLogin(bool succeeded, const std::string& reply) {
    const bool hasUser = TryParse<int64_t>(TextForm(Member(AcceptedResult(succeeded, reply), "userId"))).has_value();
    if (!hasUser) return BoxExit();
    loginFish(reply);
}

void PluginsFish::loginFish(const std::string& json) {
    const Json result = RequireMember(ParseJson(json, "The fishing login reply"), "result");
    const BootPorts::Fishing& fishing = BootPorts::Get().fishing;

    FishingSession session = fishing.session();
    session.userId = Parse<int64_t>(TextForm(Member(result, "userId")));
    session.jwttoken = TextForm(Member(result, "jwttoken"));
    session.userPwd = TextForm(Member(result, "userPwd"));
    session.authorCode = TextForm(Member(result, "authorCode"));
    session.token = TextForm(Member(result, "token"));
    if (const JsonArray* known = Member(result, "userList").if_array()) session.userList = *known;
    fishing.setSession(session);

    SaveUserInfo();
    VAZizev::Log("Cross-login: done");
    fishing.trigger("login_success_ret", {result});
}

void PluginsFish::SaveUserInfo() {
    FishingSession session = BootPorts::Get().fishing.session();
    if (session.userList.empty()) {
        session.userList.push_back(JsonObject{{"id", session.userId}, {"token", session.token}});
        BootPorts::Get().fishing.setSession(session);
    }
    Settings::SetInt("login_userId", static_cast<int32_t>(session.userId));
    Settings::SetString("login_token", session.token);
    Settings::SetString("login_authorCode", session.authorCode);
    Settings::SetString("jwttoken", session.jwttoken);
    Settings::SetString("login_userList", WriteJson(session.userList));
}

void PluginsFish::OnGetConnResponse(int32_t code, const std::string& json) {
    if (code != 0 || TextForm(Member(TryParseJson(json).value_or(Json()), "code")) != "0") BoxExit();
}

}  // namespace Halmora
