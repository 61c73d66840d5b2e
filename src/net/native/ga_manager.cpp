#include "net/native/ga_manager.h"

#include "framework/core/util.h"
#include "net/config/configs.h"
#include "net/native/native_wrapper.h"
#include "platform/core/text.h"

namespace Halmora {

using namespace Platform;

namespace {

constexpr const char* kKnownKeys[] = {"button", "scene",  "action", "stats", "trunk", "branch", "leaf",
                                      "round",  "remark", "card1",  "card2", "card3", "card5"};

void Track(const std::string& eventName, JsonObject info) {
    info["versionCode"] = BaseConfigs::ContentVersionText();
    NativeWrapper::CallNativeFunction({{"cmd", "GaSdkTrak"}, {"eventKey", eventName}, {"eventInfo", WriteJson(info)}});
}

}  // namespace

void GaManager::SendGaLog(Text eventName, const Json& obj) {
    if (obj.is_null()) return Track(eventName, {});
    JsonObject info;
    for (const char* key : kKnownKeys) {
        const Json& value = Member(obj, key);
        info[key] = value.is_null() ? Json() : Json(TextForm(value));
    }
    Track(eventName, std::move(info));
}

void GaManager::SendGaLog4Lua(Text eventName, OptionalText jsonStr) {
    SendGaLog(eventName, jsonStr ? ParseJson(*jsonStr, eventName) : Json());
}

void GaManager::SendADGaLog(Text adPointName, Text act) {
    SendGaLog("CL_AD", JsonObject{{"card1", adPointName}, {"card5", act}});
}

Json GaManager::BuildActionPar(Text actionVal) { return JsonObject{{GaEventParamKey::Action, actionVal}}; }

void GaManager::SendTecLog(Text eventName, OptionalText obj, OptionalText nowTime) {
    Track(eventName, {{"msg", obj && *obj != "null" ? *obj : "{}"},
                      {"time", IsNullOrEmpty(nowTime) ? VelKit::Util::GetLocalTime() : *nowTime},
                      {"basevcode", BaseConfigs::BundleVersionText()}});
}

void GaManager::SetUserId(Text userId, Text jwtToken) {
    NativeWrapper::CallNativeFunction({{"cmd", "GaSdkSetUserId"}, {"userId", userId}, {"jwtToken", jwtToken}});
}

}  // namespace Halmora
