#include "fishing/shell/account/variants.h"

#include "boot/plugins/common_sdk.h"
#include "boot/plugins/plugins_manager.h"
#include "fishing/shell/account/role_data.h"
#include "fishing/shell/utils.h"
#include "framework/ports.h"
#include "net/native/native_wrapper.h"

namespace Fish {

using namespace Platform;
using Halmora::CommonSDK;
using Halmora::NativeWrapper;

HostedInterface::HostedInterface() {
    deviceInfo = DeviceInfo{.uuid = Utils::GetDeviceUUID(), .mac = Utils::GetDeviceUUID()};
}

void HostedInterface::sdkExit(Text /*sdkName*/) { Halmora::PluginsManager::Instance()->ExitPlugin("Fish"); }

void HostedInterface::payDiamond(Text diamondId, Text diamondCount, Text diamondName, Text diamondPrice, Text appInfo,
                                 Text prodOrderId, int /*typeExt*/, int64_t /*userId*/) {
    CommonSDK::Instance()->FishBuy(diamondPrice, diamondCount, diamondId, diamondName, prodOrderId, appInfo);
}

void HostedInterface::buyCoinDirect(Text prodId, Text prodName, Text prodCount, Text prodPrice, Text appInfo,
                                    Text prodOrderId, int /*typeExt*/, int64_t /*userId*/) {
    CommonSDK::Instance()->FishBuy(prodPrice, prodCount, prodId, prodName, prodOrderId, appInfo);
}

void HostedInterface::ShowCustomerService(Text /*showConversationFlag*/, int vip) {
    const std::string userId = RoleData::userId > 0 ? ToText(RoleData::userId) : "";
    CommonSDK::Instance()->OpenCustomerService(userId, "userName", ToText(vip));
}

std::optional<JsonObject> HostedInterface::AllowedCommand(Text data) {
    const Json command = TryParseJson(data).value_or(Json());
    for (const char* allowed : {"showCollectedThirdInfo", "showCollectedUserInfo", "getHostClientId"}) {
        if (Member(command, "cmd") == allowed) return command.get_object();
    }
    return std::nullopt;
}

void DuRavoAndroidInterface::CallNativeCommand(Text data) {
    if (const auto command = AllowedCommand(data)) NativeWrapper::CallNativeFunction(*command);
}

void DuRavoAndroidInterface::openUrl(Text url) { VelKit::FrameworkPorts::Get().openWebView(url); }

void DuRavoIOSInterface::openUrl(Text url) { NativeWrapper::OpenURL(url); }

MacInterface::MacInterface() {
    deviceInfo = DeviceInfo{.uuid = Utils::GetDeviceUUID(), .phoneType = "3", .mac = Utils::GetDeviceUUID()};
}

}  // namespace Fish
