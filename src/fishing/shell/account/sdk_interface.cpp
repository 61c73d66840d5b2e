#include "fishing/shell/account/sdk_interface.h"

#include "boot/plugins/plugins_fish.h"
#include "fishing/shell/account/role_data.h"
#include "fishing/shell/global.h"
#include "fishing/shell/notices.h"
#include "fishing/shell/utils.h"
#include "platform/host/host.h"
#include "platform/json/record.h"
#include "platform/storage/deployment.h"

namespace Fish {

using namespace Platform;
using Halmora::PluginsFish;

void SDKInterface::loginByType(Text /*typeName*/) { PluginsFish::Instance()->InitFish(); }

void SDKInterface::sdkExit(Text /*sdkName*/) { PluginsFish::Instance()->ExistFish(); }

std::string SDKInterface::GetClientId() { return Global::clientId(); }

std::string SDKInterface::GetServerUrl() { return Global::Get().sdkUrl; }

std::string SDKInterface::GetCdnUrl() {
    const Global::Values& global = Global::Get();
    return fmt::format("{}{}/{}/", global.cdnUrl1, global.cdnVer, global.platform);
}

void SDKInterface::openUrl(Text url) { Host::OpenUrl(url); }

std::string SDKInterface::GetDeleteAccountParams() {
    const Global::Values& global = Global::Get();
    const QueryParams params{
        {"sdkurl", global.sdkUrl.substr(0, global.sdkUrl.size() - 1)},
        {"appid", ToText(global.sdkGameID)},
        {"clientid", Global::clientId()},
        {"uid", ToText(RoleData::userId)},
        {"roleid", "0"},
        {"gameid", ToText(global.fishGameId)},
        {"cloudid", ToText(global.cloudId)},
        {"gamename", Deployment::Text("fishing.gameName")},
        {"certification", "1"},
        {"ischannel", global.realNameSdk == "norvane" ? "0" : "1"},
        {"nvsdktoken", global.token},
    };
    return Utils::GetUrlParamsWithVevad("sign", params);
}

void SDKInterface::DeleteAccount() {
    openUrl(Deployment::Text("fishing.accountCancelUrl") + "?" + GetDeleteAccountParams());
}

std::string SDKInterface::GetBIParams() {
    return R"({"imei1": "", "imei2": "", "google_id": "", "oaid": "", "original_deviceid": "", "idfv": "", "idfa": ""})";
}

void SDKInterface::ReportRegister(Text data) {
    CallNativeCommand(WriteJson(JsonObject{{"cmd", "reportRegister"}, {"data", data}}));
}

void SDKInterface::CombineVideo(const std::vector<std::string>& videos, const std::vector<double>& speeds, Text audio,
                                Text outVideo) {
    CallNativeCommand(WriteJson(JsonObject{{"cmd", "combine_video"},
                                           {"audio", audio},
                                           {"outVideo", outVideo},
                                           {"videos", ToJson(videos)},
                                           {"speeds", ToJson(speeds)}}));
}

void SDKInterface::ShowError(Text tips) { ShowMessageBox(tips); }

}  // namespace Fish
