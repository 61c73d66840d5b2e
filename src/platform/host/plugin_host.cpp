#include "platform/host/plugin_host.h"

#include "platform/host/host.h"
#include "platform/render/screen.h"
#include "platform/storage/deployment.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Platform::PluginHost {

namespace {

std::string Deployed(const std::string& name) { return Deployment::Text("host.plugin." + name, ""); }

void Command(const JsonObject& command) { Host::callSDKFunction(WriteJson(command)); }

}  // namespace

std::string getBasePackageVersion() { return Deployed("BasePackageVersion"); }
std::string getFishPackageVersion() { return Deployed("FishPackageVersion"); }
std::string getFingerPointId() { return Deployed("FingerPointId"); }
std::string getLoginTypes() { return Deployed("LoginTypes"); }
std::string getPackageSignature() { return Deployed("PackageSignature"); }
std::string getDeviceId() { return Deployed("DeviceId"); }

std::optional<Bytes> getFileData(Text path) {
    const std::string file = Files::JoinInside(Folders::ReadOnly(), path);
    return Files::Exists(file) ? std::optional(Files::Read(file)) : std::nullopt;
}

int getDisplayWidth() { return Screen::Width(); }
int getDisplayHeight() { return Screen::Height(); }

int getNotchSize() {
    const Rect safe = Screen::SafeArea();
    const Vec2 margins = glm::max(safe.Min(), Screen::Size() - safe.Max());
    return RoundToInt(std::max(margins.x, margins.y));
}

void cancelLocalNotification(int alarmId) { Command({{"cmd", "cancelLocalNotification"}, {"alarmId", alarmId}}); }

void showCustomerService(Text flag, Text userId, Text userName, int vip) {
    Command({{"cmd", "showCustomerService"}, {"flag", flag}, {"userId", userId}, {"userName", userName}, {"vip", vip}});
}

void showCollectedThirdInfo() { Command({{"cmd", "showCollectedThirdInfo"}}); }

}  // namespace Platform::PluginHost
