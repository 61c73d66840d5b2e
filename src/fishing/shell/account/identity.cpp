// The player's roles, and the real-name check.
#include "fishing/shell/account/account_server.h"
#include "fishing/shell/account/certificate.h"
#include "fishing/shell/account/role_data.h"
#include "fishing/shell/account/sdk_interface.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/global.h"

namespace Fish {

using namespace Platform;
using namespace AccountServer;

namespace {

QueryParams PlayerParams(const std::string& token) {
    return {{"clientId", Global::clientId()}, {"userId", ToText(RoleData::userId)}, {"token", token}};
}

Unreachable Showing(std::string tips) {
    return [tips](const std::string&) { SDKInterface::ShowError(tips); };
}

void OnCertificationInfo(const Reply& reply) {
    if (!reply.HasResult()) return;
    const Json& result = reply.Result();
    Certificate::certificationNew = Reply::IntOf(result, "certificationNew").value_or(0) != 0;
    if (!reply.Succeeded()) return;
    EventCenter::Trigger(SdkEvents::CHECK_USERIDENTIFY_SUCCESS,
                         {Member(result, "result"), Reply::IntOf(result, "bxb").value_or(0)});
}

void OnAuthCode(const Reply& reply) {
    if (Reply::IntOf(reply.whole, "retcode") == 0) {
        EventCenter::Trigger(SdkEvents::MSG_GET_AUTH_CODE_SUCCESS, {TextForm(Member(reply.whole, "auth_code"))});
    } else {
        EventCenter::Trigger(SdkEvents::MSG_GET_AUTH_CODE_FAILED, {TextForm(Member(reply.whole, "retmsg"))});
    }
}

}  // namespace

QueryParams SDKInterface::RoleParams(int64_t userId, Text token) {
    return {{"appId", appId},
            {"clientId", Global::clientId()},
            {"userId", ToText(userId)},
            {"token", token},
            {"original_deviceid", GetOriginalDeviceId()},
            {"adTraceNamespace", GetAdTraceNamespace()},
            {"adTraceAid", GetAdTraceAid()},
            {"BIParams", GetBIParams()},
            {"sdk_yidun_device_id", GetFingerPointId()}};
}

void SDKInterface::ListRole(int64_t userId, Text token, DateTime createTime) {
    const auto replied = [createTime](const Reply& reply) {
        RoleData::inst().Parse(reply.text, createTime);
        EventCenter::Trigger(Events::ROLE_LIST_UPDATE);
    };
    GetAny("open/v4/user/role/related_list/query", Utils::GetUrlParams(RoleParams(userId, token)), replied, nullptr);
}

void SDKInterface::CreateRole(int64_t userId, Text token, DateTime createTime) {
    QueryParams params = RoleParams(userId, token);
    params["uuid"] = Require(deviceInfo, "The device's record").uuid;
    const auto replied = [=, self = Ref(this)](const Reply& reply) {
        if (!reply.Succeeded()) return ShowError("创建账号失败");
        self->ListRole(userId, token, createTime);
    };
    GetAny("open/v4/user/role/create", Utils::GetUrlParams(params), replied,
           Showing(Format("创建账号失败(code={0}", Utils::kHttpFailed)));
}

void SDKInterface::CheckUserIdentify(Text token, bool isRefreshData, int onlineTime) {
    QueryParams params = PlayerParams(token);
    params["isRefreshData"] = isRefreshData ? "1" : "0";
    if (onlineTime > 0) params["online_time"] = ToText(onlineTime);
    GetSigned("marlo/user/getCertificationInfo", params, &OnCertificationInfo, Showing(kRetryLaterText));
}

void SDKInterface::GetAuthCode() {
    QueryParams params = PlayerParams(Global::Get().token);
    params["appId"] = appId;
    Get("marlo/user/get_auth_code", Utils::GetUrlParamsWithoutVevad(params), &OnAuthCode, Showing(kRetryText));
}

void SDKInterface::DoUserIdentify(Text name, Text idcard) {
    QueryParams params = PlayerParams(Global::Get().token);
    params.insert({{"name", name}, {"idcard", idcard}, {"jwttoken", Global::Get().jwttoken}});
    const auto replied = [self = Ref(this)](const Reply& reply) {
        if (reply.Succeeded()) {
            self->CheckUserIdentify(Global::Get().token, Global::currentScene() == "game", 0);
            EventCenter::Trigger(SdkEvents::DO_USERIDENTIFY_SUCCESS);
        } else if (reply.HasResult()) {
            EventCenter::Trigger(SdkEvents::MSG_USERIDENTIFY_FAILED, {0});
        }
    };
    Get("marlo/user/doCertification", Utils::GetUrlParamsWithoutVevad(params), replied, Showing(kRetryText));
}

}  // namespace Fish
