/*
 * Turns login replies into the session fields and the stored credentials. `ParseData` and
 * `ParseSdkData` bring two reply shapes to one flat object, which `InitBaseInfo` checks and
 * applies. The city lookup runs apart from this: a stored city is used at once, otherwise
 * `onCityCallback` fills it in later.
 */
#include "net/login/account_data.h"

#include "net/config/configs.h"
#include "net/config/data_storage.h"
#include "net/native/crash_report_agent.h"
#include "net/native/sdk_manager.h"
#include "net/session/http.h"
#include "platform/core/numbers.h"
#include "platform/storage/deployment.h"

namespace Halmora {

using namespace Platform;

namespace {

/// Its key doubles as the mark of "not looked up yet".
constexpr NamedSetting<std::string> kCity{"MJSUPERCITY", "MJSUPERCITY"};
constexpr int32_t kCityTimeLimit = 30;

}  // namespace

void AccountData::ParseData(Text text) {
    const Json reply = ParseJson(text, "the login reply");
    const Json& tcpsrv = RequireMember(RequireMember(reply, "result"), "tcpsrv");
    // A copy, so that the server address can be lifted to the top level while `tcpsrv` still
    // refers into the unchanged reply.
    JsonObject result = AsObject(Member(reply, "result"));
    result["server"] = RequireMember(tcpsrv, "ip");
    result["port"] = RequireMember(tcpsrv, "port");
    InitBaseInfo(result);
}

void AccountData::ParseSdkData(Text text) { InitBaseInfo(ParseJson(text, "the login result")); }

void AccountData::InitBaseInfo(const Json& data) {
    const auto required = [&](std::string_view key) { return TextForm(RequireMember(data, key)); };
    const std::string token = required("token");
    // All the required members are read before the first assignment, so a missing one throws with
    // the old session intact. For that reason the token, too, is read above but saved only further
    // down.
    std::tie(ip, port, userId, authorCode) = std::tuple(required("server"), Parse<int32_t>(required("port")),
                                                        Parse<int64_t>(required("userId")), required("authorCode"));
    // Optional members replace the present value only when the reply has them.
    if (const Json* deviceId = FindMember(data, "deviceId")) DeviceId = TextForm(*deviceId);

    CrashReportAgent::SetUserId(ToText(userId));
    DataStorage::LoginToken.Save(token);
    if (BaseConfigs::IsOpenReport) SDKManager::Instance()->SetUUID(static_cast<int32_t>(userId));
    if (const Json* jwt = FindMember(data, "jwttoken")) DataStorage::JwtToken.Save(TextForm(*jwt));
    if (const Json* type = FindMember(data, "HMLoginType")) hm_login_type = TextForm(*type);
}

void AccountData::SetKemoInfo(int64_t userid, Text deviceId) {
    kmUserId = userid;
    if (!deviceId.empty()) DeviceId = deviceId;
}

void AccountData::getCity() {
    if (const std::string stored = kCity.Get(); stored != kCity.defaultValue) {
        m_city = stored;
        return;
    }
    Http::Instance()->HttpGet(Deployment::Text("hall.cityLookupUrl"), {this, &AccountData::onCityCallback},
                              kCityTimeLimit);
}

// A failed request or unreadable JSON becomes a null value and ends at the array check. Nothing is
// stored then, so the next `getCity` asks again. For {"loc": ["A", "B"]} the city is "B".
void AccountData::onCityCallback(bool ok, Text text) {
    const Json reply = ok ? TryParseJson(text).value_or(Json()) : Json();
    const auto* loc = Member(reply, "loc").if_array();
    if (!loc || loc->size() < 2) return;
    m_city = TextForm((*loc)[1]);
    kCity.Save(m_city);
}

std::string AccountData::Token() const { return DataStorage::LoginToken.Get(); }
std::string AccountData::JwtToken() const { return DataStorage::JwtToken.Get(); }
std::string AccountData::getMainToken() const { return DataStorage::VIRELoginToken.Get(); }
std::string AccountData::getMainJwtToken() const { return DataStorage::VIREJwtToken.Get(); }

}  // namespace Halmora
