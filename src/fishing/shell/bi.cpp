/*
 * Builds one JSON record for each event and posts it to the analytics endpoint. The overload for
 * numbers and the once-per-run variant both end in the ReportBi that takes a text, which tests the
 * privacy flag first and then lets Properties join device facts with the caller's pairs. Most
 * device facts are read when the shared object is built, so the SDK must be there by the first
 * Inst().
 */
#include "fishing/shell/bi.h"

#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/account/role_data.h"
#include "fishing/shell/global.h"
#include "fishing/shell/utils.h"
#include "platform/core/lasting.h"
#include "platform/host/device.h"
#include "platform/storage/deployment.h"
#include "platform/storage/settings.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr int kTimeLimit = 10;

const char* NetworkName() {
    switch (Device::Current().reachability) {
        case Reachability::LocalNetwork: return "WIFI";
        case Reachability::Carrier: return "MOBILE";
        default: return "NotReachable";
    }
}

// An entry that is already there stays and emplace reports false, so a caller can't replace a
// fixed property: the name "network" is refused just like a name given twice.
void AddPair(JsonObject& properties, const Value& name, const Value& value) {
    const std::string* key = name.Peek<std::string>();
    if (!key) throw TypeError("The name of an analytics property must be a text");
    if (value.IsNone()) throw NullError("The analytics property \"{}\" has no value", *key);
    if (!properties.emplace(*key, value.As<Json>()).second)
        throw KeyError("The analytics property \"{}\" is taken", *key);
}

}  // namespace

BI& BI::Inst() {
    static Lasting<BI> reporter;
    return *reporter;
}

bool BI::IsFirstRunApp() {
    // The static keeps the value read before the setting changes. The first run finds no setting,
    // takes 1, stores 0 and goes on answering true; the next run reads 0 and answers false.
    static const int _firstRunValue = [] {
        constexpr char kKey[] = "FIRST_RUN_APP";
        const int value = Settings::GetInt(kKey, 1);
        if (value == 1) {
            Settings::SetInt(kKey, 0);
            Settings::Save();
        }
        return value;
    }();
    return _firstRunValue > 0;
}

BI::BI()
    : sendUrl(Deployment::Text("fishing.analyticsUrl", "")),
      deviceId(FrameworkHost::Sdk()->GetOriginalDeviceId()),
      deviceModel(Device::Current().model),
      operatingSystem(Device::Current().operatingSystem),
      _firstRun(IsFirstRunApp()) {}

void BI::ReportBi(const std::string& eventName, Args args) {
    if (!RoleData::privacyChecked) return;
    // The numeric overload passes its id on as text, so 314314 arrives here as "314314" and
    // matches. This event goes out under a name instead of its number.
    const bool isAfReport = eventName == ToText(BIEvents::AF_REPORT);
    const JsonObject record{
        {"project_id", Global::Get().sdkGameID},
        {"client_id", Global::clientId()},
        {"event_time", Utils::GetTimeStampMs()},
        {"event", isAfReport ? "af_report" : eventName},
        {"type", "track"},
        {"device_id", deviceId},
        {"user_id", ToText(RoleData::userId)},
        {"lib", JsonObject()},
        {"properties", Properties(isAfReport, args)},
    };
    Utils::HttpPost(sendUrl, WriteJson(record), kTimeLimit, nullptr);
}

void BI::ReportBi(int32_t eventId, Args args) { ReportBi(ToText(eventId), args); }

void BI::ReportBiJustOnce(int32_t eventId, const std::vector<std::string>& args) {
    if (hasSentEventIds.contains(eventId)) return;
    ReportBi(eventId, Value::Array(args.begin(), args.end()));
    // Recorded after the call, so an id whose arguments make ReportBi throw can still be sent
    // later.
    hasSentEventIds.insert(eventId);
}

JsonObject BI::Properties(bool isAfReport, Args args) {
    const Ref<SDKInterface> sdk = FrameworkHost::Sdk();
    // The SDK may have no device info yet, so each report looks again until it has a uuid, which
    // is then kept.
    if (_clientDeviceId.empty() && sdk->deviceInfo) _clientDeviceId = sdk->deviceInfo->uuid;

    JsonObject properties{
        {"phone_number", ""},
        {"phone_model", deviceModel},
        {"phone_maker", deviceModel},
        {"network", NetworkName()},
        {"os_name", operatingSystem},
        {"os_version", operatingSystem},
        {"sdk_yidun_device_id", sdk->GetFingerPointId()},
        {"proj_first_open", _firstRun},
        {"proj_client_device_id", _clientDeviceId},
    };
    if (isAfReport) properties["proj_af_device_id"] = sdk->GetAppsFlyerDevId(static_cast<int>(RoleData::userId));
    if (args.size() % 2 == 0) {
        // Four arguments give two pairs, at i = 0 and i = 2.
        for (size_t i = 0; i < args.size(); i += 2) AddPair(properties, args[i], args[i + 1]);
    }
    return properties;
}

}  // namespace Fish
