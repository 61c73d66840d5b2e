#include "fishing/shell/account/android_interface.h"

#include "fishing/shell/boot/game_destroy.h"
#include "fishing/shell/game_logger.h"
#include "platform/host/host.h"
#include "platform/host/plugin_host.h"
#include "platform/scene/scene.h"

namespace Fish {

using namespace Platform;

namespace {

void OnThirdExtendSuccess(Args args) {
    if (Member(args[0].As<Json>(), "action") == "ACTION_THIRD_SURVEY") SDKInterface::ShowError("恭喜您完成了实名认证");
}

}  // namespace

void AndroidInterface::ExitGame(Text /*sdkName*/) {
    GameDestroy::DestroyAll();
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        if (!root->IsPersistent()) Destroy(root);
    }
    GameDestroy::DestroyPlatformServices();
}

void AndroidInterface::CallNativeCommand(Text data) {
    if (AllowedCommand(data)) Host::callSDKFunction(data);
}

std::string AndroidInterface::GetBasePackageVersion() { return PluginHost::getBasePackageVersion(); }
std::string AndroidInterface::GetFishPackageVersion() { return PluginHost::getFishPackageVersion(); }
std::string AndroidInterface::GetPackageSignature() { return PluginHost::getPackageSignature(); }

std::string AndroidInterface::GetOriginalDeviceId() {
    if (originalDeviceId.empty()) originalDeviceId = PluginHost::getDeviceId();
    return originalDeviceId;
}

std::string AndroidInterface::GetFingerPointId() {
    if (fingerPointId.empty()) fingerPointId = PluginHost::getFingerPointId();
    return fingerPointId;
}

std::string AndroidInterface::getLoginTypes() { return PluginHost::getLoginTypes(); }
std::string AndroidInterface::getTypeName(Text typeName) { return PluginHost::getTypeName(typeName); }
std::optional<Bytes> AndroidInterface::readAssetFile(Text path) { return PluginHost::getFileData(path); }
std::string AndroidInterface::ReadClipboard() { return PluginHost::readTextFromClipboard(); }

Vec2 AndroidInterface::GetDisplayMetrics() {
    return Vec2(PluginHost::getDisplayWidth(), PluginHost::getDisplayHeight());
}
int AndroidInterface::GetScreenNotchSize() { return PluginHost::getNotchSize(); }

void AndroidInterface::ShowCustomerService(Text showConversationFlag, Text userId, Text userName, int vip) {
    PluginHost::showCustomerService(showConversationFlag, userId, userName, vip);
}

void AndroidInterface::ShowCustomerService(Text showConversationFlag, int /*vip*/) {
    PluginHost::showCustomerService(showConversationFlag);
}

void AndroidInterface::ShowCollectedThirdInfo() { PluginHost::showCollectedThirdInfo(); }
void AndroidInterface::CancelLocalNotification(int alarmId) { PluginHost::cancelLocalNotification(alarmId); }

std::vector<SDKInterface::HostListener> AndroidInterface::HostListeners() {
    std::vector<HostListener> listeners = SDKInterface::HostListeners();
    listeners.push_back({SdkEvents::MSG_THIRD_EXTEND_SUCCESS, &OnThirdExtendSuccess});
    listeners.push_back({SdkEvents::NATIVE_SCREEN_SIZE_CHANGED, {this, &AndroidInterface::OnScreenSizeChanged}});
    return listeners;
}

void AndroidInterface::OnScreenSizeChanged(Args) {
    const Vec2 size = GetDisplayMetrics();
    GameLogger::InfoFormat("Fix screen resolution by android : width={0} height={1}", Truncate(size.x),
                           Truncate(size.y));
}

}  // namespace Fish
