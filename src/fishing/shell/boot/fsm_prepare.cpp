/*
 * Carries the first half of the update flow: it takes addresses and versions from the SDK,
 * initialises the base and fish packages and loads their manifests. FsmPrepare fills the Global
 * values that the later nodes read, so it has to come first. In both package nodes base must
 * succeed before fish is tried. A failure sends a message to the boot window and ends the routine
 * without a transition, so the node can be entered again for a retry.
 */
#include <regex>

#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/bi.h"
#include "fishing/shell/boot/fsm_nodes.h"
#include "fishing/shell/boot/game_launcher.h"
#include "fishing/shell/boot/host_remote_services.h"
#include "fishing/shell/boot/resource_window.h"
#include "fishing/shell/boot/web_requests.h"
#include "fishing/shell/game.h"
#include "fishing/shell/utils.h"
#include "platform/packages/packages.h"
#include "platform/packages/services/spawner.h"

namespace Fish {

using namespace Platform;
using namespace ResourceEventDispatcher;

namespace {

constexpr int kTimeLimit = 30;

void TakeServerUrl(const std::string& url) {
    if (url.empty()) return Log::Info("SER Tools : server url group is null or empty");
    Global::SetServerUrl(url);
    Log::Info("SER Tools : server url = {}", UrlForLog(url));
}

void TakeContentUrl(const std::string& url) {
    if (url.empty()) return Log::Info("CDN Tools : cdn url group is null or empty");
    // The first group is greedy and takes all it can up to the version. With a path of
    // game/res/v12/android/ it ends in game/res/, the second group is v12, and the platform's name
    // is dropped.
    const std::regex layout("(https?://.*/)([^/]+)/(android|ios|mac|windows|openharmony)/?");
    std::smatch parts;
    if (!std::regex_search(url, parts, layout))
        return Log::Error("CDN Tools : cdn url format error : {}", UrlForLog(url));

    Global::Values& global = Global::Get();
    // Written after the match, so an address of another layout leaves the earlier values alone.
    // Both addresses get the same base, with its closing slash.
    global.cdnUrl1 = global.cdnUrl2 = parts[1];
    global.cdnVer = parts[2];
    Log::Info("CDN Tools : cdn url = {}", UrlForLog(global.cdnUrl1));
    Log::Info("CDN Tools : cdn ver = {}", global.cdnVer);
}

// An empty version is passed on without a log line; UpdateManifest later takes it as a sign to ask
// the content server.
std::string LogVersion(std::string_view package, std::string version) {
    if (!version.empty()) Log::Info("CDN Tools : {} resource ver = {}", package, version);
    return version;
}

void TakeStoreReply(const Json& reply, FsmManager& flow) {
    // A reply without a code, or with one other than 0, changes nothing in the flow.
    if (!HasMember(reply, "code") || AsInt(Member(reply, "code")) != 0) return;
    flow.AppURL = AsString(Member(reply, "appStoreUrl"));
    flow.FoundNewApp = AsBool(Member(reply, "isGotoAppStore"));
    // This member is optional; without it ForceInstall keeps its value, which is false at the
    // start.
    if (HasMember(reply, "isForce")) flow.ForceInstall = AsBool(Member(reply, "isForce"));
}

PackageParameters ParametersFor(PlayMode mode) {
    if (mode == PlayMode::Web) throw UnsupportedError("The fishing packages have no web mode");
    PackageParameters parameters{.playMode = mode};
    if (mode == PlayMode::Host) {
        // The two addresses are stored in GameLauncher and also given to the remote services, so
        // both hold the same ones. The other modes get no remote services here.
        const std::string& main = GameLauncher::DefaultHostServer() = HostRemoteServices::GetHostServerURL();
        const std::string& fallback = GameLauncher::FallbackHostServer() =
            HostRemoteServices::GetHostServerFallbackURL();
        parameters.remoteServices = std::make_shared<HostRemoteServices>(main, fallback);
        parameters.clearManifestsOnNewInstall = true;
    }
    return parameters;
}

/// A package that an earlier attempt, or the hall, has initialised is left as it is.
Routine InitPackage(Ref<Package> package, Ref<VersionOperation>& operation) {
    if (package->IsInitialized()) co_return;
    // The operation is a reference to the node's field, so the result outlasts this routine. It
    // stays unset if the package was ready from the beginning.
    operation = package->InitializeAsync(ParametersFor(FsmManager::Instance()->PlayMode));
    co_await operation;
    if (operation->Succeeded()) co_return;
    Log::Error("初始化资源系统失败：{}", operation->ErrorText());
    SendResourceInitFailedMsg();
}

void ReportManifest(const char* stage) {
    BI::Inst().ReportBi(BIEvents::CDN_DOWNLOAD_MANIFEST, {"proj_param01", stage});
}

void FailManifest(const Operation& failed) {
    Log::Warning(failed.ErrorText());
    SendManifestUpdateFailedMsg();
}

/// Without a version it asks the content server for one. `load` stays empty when that fails.
Routine UpdateManifest(Ref<Package> package, std::optional<std::string> version, Ref<Operation>& load) {
    // Drops the result of an earlier attempt. Otherwise a failed version query would leave an old
    // success behind, and the caller would go on with it.
    load = nullptr;
    // The callers pass plain strings, so a missing version arrives as an empty text and not as an
    // empty optional.
    if (IsNullOrEmpty(version)) {
        const Ref<VersionOperation> query = package->RequestVersionAsync(true, kTimeLimit);
        co_await query;
        if (!query->Succeeded()) co_return FailManifest(*query);
        version = query->packageVersion;
    }
    load = package->UpdateManifestAsync(*version, false, kTimeLimit);
    co_await load;
    // Reports the loading of the manifest; a failed version query has returned before this and
    // sends no event.
    ReportManifest(load->Succeeded() ? "succeed" : "failed");
    if (!load->Succeeded()) FailManifest(*load);
}

// The test for an empty operation is needed because UpdateManifest leaves none when the version
// query fails.
bool Succeeded(const Ref<Operation>& operation) { return operation && operation->Succeeded(); }

}  // namespace

void FsmPrepare::OnEnter() {
    const Ref<SDKInterface> sdk = FrameworkHost::Sdk();
    TakeServerUrl(sdk->GetServerUrl());
    TakeContentUrl(sdk->GetCdnUrl());
    Global::Get().fishResourceVer = LogVersion("fish", sdk->GetFishPackageVersion());
    Global::Get().baseResourceVer = LogVersion("base", sdk->GetBasePackageVersion());

    // The window is set up before the transition, since FsmResourceInit sends it a step message on
    // entering.
    ResourceWindow::Instance()->Initialize();
    FsmManager::Instance()->Transition("FsmResourceInit");
}

Routine FsmApplicationInit::Work() {
    const std::string query = Utils::GetUrlParams({{"clientId", Global::clientId()}});
    const auto request = Make<WebPostRequest>(Global::Get().srvUrl + "marlo/api/hall/appStore?" + query);
    request->SendRequest("null", kTimeLimit);
    co_await request;

    const Ref<FsmManager> flow = FsmManager::Instance();
    if (!request->HasError())
        Guard("the store's reply", [&] { TakeStoreReply(ParseJson(*request->GetResponse()), *flow); });
    // Reached after a failed request as well, so the store's answer affects the manager's fields
    // but not the way the flow goes.
    flow->Transition("FsmResourceInit");
}

Routine FsmResourceInit::Work() {
    const Ref<Package> base = Packages::FindOrCreate(Game::BasePackageName);
    co_await InitPackage(base, _basePackageInitOperation);
    // Asks the package and not the operation, because a package that was already initialised has
    // no operation to ask. InitPackage has sent the failure message by now.
    if (!base->IsInitialized()) co_return;

    const Ref<Package> fish = Packages::FindOrCreate(Game::FishPackageName);
    co_await InitPackage(fish, _fishPackageInitOperation);
    if (!fish->IsInitialized()) co_return;

    const Ref<FsmManager> flow = FsmManager::Instance();
    // Empty if the fish package was initialised elsewhere; the recorded version then stays as it
    // was.
    if (_fishPackageInitOperation) flow->RecordFishPackageVersion = _fishPackageInitOperation->packageVersion;
    Spawners::Initialize();
    Spawners::Create(Game::FishPackageName);
    flow->Transition("FsmResourceManifest");
}

Routine FsmResourceManifest::Work() {
    ReportManifest("begining");  // Analytics knows it by this spelling.
    const Ref<FsmManager> flow = FsmManager::Instance();
    co_await UpdateManifest(Packages::Find(Game::BasePackageName), Global::Get().baseResourceVer, flow->BaseManifestOp);
    // Stops before fish, with the failure already told by UpdateManifest. TryUpdateManifest enters
    // this node again and starts over with base.
    if (!Succeeded(flow->BaseManifestOp)) co_return;
    co_await UpdateManifest(Packages::Find(Game::FishPackageName), Global::Get().fishResourceVer, flow->FishManifestOp);
    if (Succeeded(flow->FishManifestOp)) flow->Transition("FsmCheckAppVersion");
}

void FsmCheckAppVersion::OnEnter() {
    // Sent by hand, as this node is no FsmTask, which would announce its state by itself.
    SendStepsChangeMsg(EResourceStates::CheckAppVersion);
    FsmManager::Instance()->Transition("FsmCreateDownloader");
}

}  // namespace Fish
