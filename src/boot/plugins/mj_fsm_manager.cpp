#include "boot/plugins/mj_fsm_manager.h"

#include "boot/download/download_reports.h"
#include "boot/plugins/fish_res.h"
#include "boot/ports.h"
#include "boot/update/remote_layout.h"
#include "platform/packages/packages.h"

namespace Halmora {

using namespace Platform;

namespace {

constexpr float kRequestSeconds = 30;
constexpr double kLongestPauseSeconds = 30;

}  // namespace

void MJFsmManager::Init() {
    if (!OpenFishDN || BootPorts::Get().fishing.content().cdnUrl1.empty()) return;
    PlayMode = Platform::PlayMode::Host;
    StopAllRoutines();
    StartRoutine(CreateResourceSystem());
}

Routine MJFsmManager::CreateResourceSystem() {
    package = Packages::FindOrCreate(kFishPackageName);
    const PackageParameters parameters{
        .playMode = PlayMode,
        .remoteServices = std::make_shared<RemoteFolders>(GetHostServerURL(), GetHostServerFallbackURL()),
        .clearManifestsOnNewInstall = true};
    const Ref<Operation> opening = package->InitializeAsync(parameters);
    co_await opening;
    FISHRes::Instance()->InitRes();
}

void MJFsmManager::CheckVersion(CheckCallback action) {
    m_action = std::move(action);
    if (package) StartRoutine(Download());
}

Routine MJFsmManager::Download() {
    for (double pause = 1;; pause = std::min(2 * pause, kLongestPauseSeconds)) {
        const Ref<VersionOperation> version = package->RequestVersionAsync(true, kRequestSeconds);
        co_await version;
        if (version->Succeeded()) {
            const Ref<Operation> manifest =
                package->UpdateManifestAsync(version->packageVersion, true, kRequestSeconds);
            co_await manifest;
            if (manifest->Succeeded()) break;
        }
        co_await UnscaledSeconds(pause);
    }
    CreateDownloader();
}

void MJFsmManager::CreateDownloader() {
    AutoDownloader = package->CreateTagDownloader({"base", "login", "game"});
    m_action(AutoDownloader->TotalCount() > 0 ? kPluginNotDownloaded : kPluginReady, AutoDownloader->TotalBytes());
}

void MJFsmManager::SyncAssets(Delegate<void(float)> OnProgress, Delegate<void(bool)> OnFinish) {
    BeginReporting(AutoDownloader, std::move(OnProgress), std::move(OnFinish));
}

void MJFsmManager::ReleasePackage() {
    StopAllRoutines();
    package = nullptr;
    Packages::Destroy(kFishPackageName);
}

std::string MJFsmManager::GetHostServerURL() {
    const FishingContent content = BootPorts::Get().fishing.content();
    return RemoteFolder(content.cdnUrl1, content.cdnVer);
}

std::string MJFsmManager::GetHostServerFallbackURL() {
    const FishingContent content = BootPorts::Get().fishing.content();
    return RemoteFolder(content.cdnUrl2, content.cdnVer);
}

}  // namespace Halmora
