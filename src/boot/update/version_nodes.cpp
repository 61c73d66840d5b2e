/*
 * Runs the first nodes of the update flow, each handing over to the next with GoTo. The path goes
 * from preparing through the app check, package initialisation and manifest update to the decision
 * about a newer app. Results travel in the shared Flow() state: Judge sets FoundNewApp early, and
 * MJFsmCheckAppVersion acts on it only after the manifest is in place. A path that ends without
 * GoTo leaves the flow in its node until something else moves it.
 */
#include "boot/update/version_nodes.h"

#include "boot/update/download_nodes.h"
#include "boot/update/mj_loading_window.h"
#include "boot/update/remote_layout.h"
#include "framework/core/logging.h"
#include "framework/core/util.h"
#include "framework/events/notification.h"
#include "net/config/configs.h"
#include "net/native/ga_manager.h"
#include "net/session/http.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr int32_t kPingSeconds = 2;
constexpr float kRequestSeconds = 30;

// Both content roots get the same version folder, so the two servers must be laid out alike. Old
// manifests are cleared on a new install in Host mode only.
PackageParameters HallParameters(PlayMode mode) {
    const std::string& version = BaseConfigs::Get().cdnVer;
    return {.playMode = mode,
            .remoteServices = std::make_shared<RemoteFolders>(RemoteFolder(Configs::Get().cdnurl, version),
                                                              RemoteFolder(Configs::Get().cdnUrl2, version)),
            .clearManifestsOnNewInstall = mode == PlayMode::Host};
}

void ReportManifestFailure(const Operation& failed) {
    VAZizev::LogWarning("{0}", failed.ErrorText());
    // The callers return right after this without GoTo, so the event is what tells others that the
    // flow has stopped here.
    Notification::Trigger(FlowEvents::kManifestUpdateFailed);
}

}  // namespace

void MJFsmPrepare::Begin() {
    if (BaseConfigs::Get().fromScene != "guestFeed") MJLoadingWindow::Instance()->Initialize();
    GoTo<MJFsmApplicationInit>();
}

void MJFsmApplicationInit::Begin() { Start(Ping()); }

Routine MJFsmApplicationInit::Ping() {
    const std::string url = fmt::format("{}v2/game/transToUT?action=cliPing&clientId={}&ver=2",
                                        HLConfigs::Get().loginUrl, Configs::Get().mainclientId);
    // The callback shares ownership of both objects, so they stay alive for as long as it is kept,
    // whatever becomes of the routine.
    const auto reply = std::make_shared<std::string>();
    const auto answered = Make<Operation>();
    const Http::Reply keep = [reply, answered](bool ok, const std::string& text) {
        if (ok) *reply = text;
        // Completed on failure too, since the routine waits for an answer of either kind. Without
        // it a failed request would hold up the start.
        answered->Succeed();
    };
    Http::Instance()->HttpGet(url, keep, kPingSeconds);
    co_await answered;

    // A reply that is not JSON skips Judge, and a malformed member ends it early. Values stored
    // before that point stay, and the flow goes on either way.
    try {
        if (const std::optional<Json> json = TryParseJson(*reply)) Judge(*json);
    } catch (const Error& error) {
        VAZizev::LogWarning("The rest of the version reply is ignored: {0}", error.what());
    }
    GoTo<MJFsmResourceInit>();
}

void MJFsmApplicationInit::Judge(const Json& reply) {
    if (const Json* look = FindMember(reply, "loading_ver")) Util::loading_ui_ver = AsInt(*look);

    const Json* entry = FindMember(reply, Configs::Get().mainclientId);
    if (!entry) return;
    // As a double, the installed version's own number could count as newer.
    const float newest = TryParse<float>(TextForm(RequireMember(*entry, "num"))).value_or(0);
    // The number must be strictly greater: with 1.5 installed, 1.5 or an unreadable number, which
    // counts as 0, offers nothing. An entry without "tostore" offers nothing either, as there
    // would be no address to show.
    if (!(newest > BaseConfigs::Get().bundleVersion) || !HasMember(*entry, "tostore")) return;

    Flow().AppURL = TextForm(RequireMember(*entry, "tostore"));
    Flow().FoundNewApp = true;
    Flow().IsSkep = AsInt(RequireMember(*entry, "IsQZ"));
}

void MJFsmResourceInit::Begin() { Start(InitPackage()); }

Routine MJFsmResourceInit::InitPackage() {
    const PackageParameters parameters = HallParameters(static_cast<PlayMode>(Flow().PlayMode));
    for (;;) {
        // Each round needs a new operation, as a finished one keeps its result. The parameters are
        // built once and serve every round.
        const Ref<Operation> attempt = MJUpManager::HallPackage()->InitializeAsync(parameters);
        co_await attempt;
        if (attempt->Succeeded()) break;
        VAZizev::LogError("初始化资源系统失败：{0}", attempt->ErrorText());
        GaManager::SendTecLog("BILOG_EVENT_LOAD_MJFSMRESOURCEINIT_ERROR", attempt->ErrorText());
    }
    GoTo<MJFsmResourceManifest>();
}

void MJFsmResourceManifest::Begin() {
    // The repair button leads here from any node, also from those before the package is initialised.
    if (!MJUpManager::HallPackage()->IsInitialized()) return GoTo<MJFsmResourceInit>();
    Start(UpdateManifest());
}

Routine MJFsmResourceManifest::UpdateManifest() {
    const Ref<Package> package = MJUpManager::HallPackage();
    const Ref<VersionOperation> version = package->RequestVersionAsync(true, kRequestSeconds);
    co_await version;
    if (!version->Succeeded()) co_return ReportManifestFailure(*version);
    // Recorded before the manifest is fetched, so the version is known even when the next step
    // fails.
    Flow().RecordVersion(version->packageVersion);

    const Ref<Operation> manifest = package->UpdateManifestAsync(version->packageVersion, true, kRequestSeconds);
    co_await manifest;
    if (!manifest->Succeeded()) co_return ReportManifestFailure(*manifest);
    GoTo<MJFsmCheckAppVersion>();
}

void MJFsmCheckAppVersion::Begin() {
    if (!Flow().FoundNewApp) return GoTo<MJFsmCreateDownloader>();
    Notification::Trigger(FlowEvents::kFoundNewApp, {Flow().AppURL, ""});
}

}  // namespace Halmora
