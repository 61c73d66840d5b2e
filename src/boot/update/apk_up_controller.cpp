/*
 * Downloads an installer, one at a time, and reports progress and outcome as notifications. Both
 * start methods go through StartUnlessRunning and differ in their finish callback: OnFinish shows
 * the update view, while OnFinish2 passes the file directly to the native installer. The shared
 * Installer record holds the running flag and the finished path, and the settings keep the address
 * and version across launches.
 */
#include "boot/update/apk_up_controller.h"

#include "boot/download/down_zip.h"
#include "boot/script/game_interface.h"
#include "framework/core/util.h"
#include "framework/events/notification.h"
#include "net/config/configs.h"
#include "net/native/native_manager.h"
#include "platform/core/lasting.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr char kVersionSetting[] = "APK_VERSION";
constexpr char kAddressSetting[] = "APK_PATH";

struct Installer {
    bool isDnLoading = false;
    std::string apk_path;  ///< The finished file.
};

Installer& TheInstaller() {
    static Lasting<Installer> installer;
    return *installer;
}

void StartUnlessRunning(ApkUpController::Address cdnUrl, Downloader::DownZip::FinishCallback onFinish) {
    // Without an address the last stored one is used, so a download can be started again after a
    // restart.
    const std::string url = cdnUrl.value_or(Settings::GetString(kAddressSetting));
    // An empty address returns before the flag is touched. Otherwise the exchange sets the flag
    // and returns its old value, so a second start stops here.
    if (url.empty() || std::exchange(TheInstaller().isDnLoading, true)) return;
    Settings::SetString(kAddressSetting, url);
    Downloader::DownZip::Sync({.downUrl = url, .savePath = Folders::Writable() + "/apk", .downType = "apk"},
                              &ApkUpController::OnProgress, std::move(onFinish));
}

void KeepInstaller(const std::string& path) {
    Notification::Trigger(ApkUpController::kFinishEvent, {true});
    Settings::SetString(kVersionSetting, BaseConfigs::BundleVersionText());
    TheInstaller().apk_path = path;
}

void BecomeIdle() {
    TheInstaller().isDnLoading = false;
    // After a successful OnFinish listeners get true and then false; after a successful OnFinish2
    // they get only true.
    Notification::Trigger(ApkUpController::kFinishEvent, {false});
}

}  // namespace

void ApkUpController::InitAwake() {
    const std::string version = BaseConfigs::BundleVersionText();
    // A missing setting counts as the current version, so a first launch changes nothing. If "1.0"
    // was stored and the app is now "1.1", the temporary folder and the old address are cleared.
    if (Settings::GetString(kVersionSetting, version) == version) return;
    Files::DeleteFolder(Util::DownTempPath());
    Settings::SetString(kVersionSetting, version);
    Settings::SetString(kAddressSetting, "");
}

void ApkUpController::StartDown(Address cdnUrl) {
    // Only a request with its own address gets the hint; one without stays silent while a download
    // runs.
    if (TheInstaller().isDnLoading && cdnUrl) GameInterface::Instance()->ShowNormalTip("正在下载中，请稍后");
    StartUnlessRunning(cdnUrl, &OnFinish);
}

void ApkUpController::StartDown2(Address cdnUrl) { StartUnlessRunning(cdnUrl, &OnFinish2); }

void ApkUpController::InsMJ() { NativeManager::Instance()->InsMJ(TheInstaller().apk_path); }

void ApkUpController::OnProgress(const std::string&, float percent) {
    Notification::Trigger(kProgressEvent, {ToText(percent, "F2")});
}

void ApkUpController::OnFinish(const std::string& path, bool isSuccess) {
    // A finish that arrives when no download is marked as running is ignored.
    if (!TheInstaller().isDnLoading) return;
    if (isSuccess) {
        KeepInstaller(path);
        OnShowTip();
    }
    BecomeIdle();
}

void ApkUpController::OnFinish2(const std::string& path, bool isSuccess) {
    if (!TheInstaller().isDnLoading) return;
    if (!isSuccess) return BecomeIdle();
    // It stays marked as running: this process is about to be replaced.
    KeepInstaller(path);
    // KeepInstaller must come first, because InsMJ reads the path that it stores.
    InsMJ();
}

void ApkUpController::OnShowTip() { GameInterface::Instance()->funcShowUpView(); }

}  // namespace Halmora
