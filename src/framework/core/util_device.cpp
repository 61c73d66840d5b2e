#include "framework/core/logging.h"
#include "framework/core/util.h"
#include "framework/debug/debug_console.h"
#include "framework/ports.h"
#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/input/devices.h"
#include "platform/render/render_texture.h"
#include "platform/storage/deployment.h"

// The device, the edition, and the way to the native bridge.
namespace VelKit {

using namespace Platform;

namespace {

const FrameworkPorts::Config& Config() { return FrameworkPorts::Get().config; }
const FrameworkPorts::Native& Native() { return FrameworkPorts::Get().native; }

}  // namespace

std::string Util::GetDeviceModel() { return Device::Current().model; }
bool Util::NetAvailable() { return Device::Current().reachability != Reachability::None; }
bool Util::IsWifi() { return Device::Current().reachability == Reachability::LocalNetwork; }
bool Util::IsSupportScreenEff() { return RenderTexture::Supports(TargetFormat::Rgba8); }
bool Util::IsSupportHDR() { return RenderTexture::Supports(TargetFormat::RgbaHalf); }

std::string Util::GetOrSetSystemCopyBuffer(const std::optional<std::string>& copyString) {
    if (copyString) Devices::WriteClipboard(*copyString);
    return Devices::ReadClipboard();
}

void Util::SavePicbyTexture2D(const Ref<PixelTexture>& image, Text album, Text filename,
                              const Delegate<void(bool, Text)>& callback) {
    std::string path;
    const bool isSaved =
        Guard("saving a picture", [&] { path = Device::Current().SaveToGallery(image->EncodePng(), album, filename); });
    if (callback) callback(isSaved, path);
}

std::string Util::GetChannelId() { return Config().channel(); }
bool Util::isABMode() { return Config().playMode() != 0; }
std::string Util::getUdVersion() { return Config().udVersion(); }
bool Util::IsSupportAdBox() { return Config().isSupportAd(); }
bool Util::IsDebug() { return Config().isDebug(); }

std::optional<std::string> Util::GetPrefsUpdateVersion() {
    if (getUdVersion().empty()) return {};
    const Json document = ParseJson(getUdVersion());
    const Json* version = FindMember(document, "version");
    return version ? std::optional(TextForm(*version)) : std::nullopt;
}

bool Util::IsVexmo() { return Contains(Config().mainClientId(), Deployment::Text("liveStreamMarker", "vexmo")); }

void Util::SetDebugMode(bool mode) {
    if (!mode) return;
    VAZizev::IsOutputConsole = true;
    DebugConsole::Init();
}

void Util::GetSchemeStr() {
    VAZizev::Log("GetSchemeStr Into ---------------------");
    Native().getSchemeStr();
}

void Util::GetServerUrlByIOSSchemeUrl() { Native().getServerUrlByIosSchemeUrl(); }
void Util::requestPermission(Text permissions) { Native().requestPermission(permissions); }
void Util::reportLBS() { Native().reportLbs(); }
void Util::Certification(Text citizenId, Text citizenName) { Native().certification(citizenId, citizenName); }
void Util::SetSurvey(Text userId, Text kmJwtToken) { Native().setSurvey(userId, kmJwtToken); }
void Util::AFReportPay(Text product, Text price) { Native().reportPay(product, price); }
void Util::OpenURL(Text url) { Native().openUrl(url); }
void Util::QuitGame() { Native().quit(); }
void Util::OpenCustomerService(Text uid, Text uname, Text vip) { Native().openCustomerService(uid, uname, vip); }
void Util::InitSdksAboutSpecification() { Native().startSdks(); }

void Util::OpenNewURL(Text url) { url.starts_with("http") ? FrameworkPorts::Get().openWebView(url) : OpenURL(url); }

}  // namespace VelKit
