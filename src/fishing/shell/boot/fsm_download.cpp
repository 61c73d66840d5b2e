/*
 * Carries the second half of the update flow: it works out which files are missing, downloads
 * them, clears unused cache files and starts the game. FsmCreateDownloader leaves its two
 * downloaders in FsmManager, where FsmDownloadWebFiles picks them up, so the first node must run
 * before the second. A step that fails ends without a transition, and the flow waits in that node
 * for an operation from the boot window.
 */
#include <limits>

#include "fishing/shell/asset.h"
#include "fishing/shell/bi.h"
#include "fishing/shell/boot/fsm_nodes.h"
#include "fishing/shell/boot/game_launcher.h"
#include "fishing/shell/boot/res.h"
#include "fishing/shell/boot/resource_window.h"
#include "fishing/shell/game.h"
#include "fishing/shell/global.h"
#include "fishing/shell/hotupdate/hot_update_manager.h"
#include "platform/core/clock.h"
#include "platform/packages/packages.h"

namespace Fish {

using namespace Platform;
using namespace ResourceEventDispatcher;

namespace {

constexpr DownloadLimits kFlowLimits{.parallel = 10, .retries = 3, .timeLimit = 60};

Ref<Package> BasePackage() { return Packages::Find(Game::BasePackageName); }
Ref<Package> FishPackage() { return Packages::Find(Game::FishPackageName); }

/// The limit is the whole app's, so it is also lifted when the tear-down ends a routine half way.
struct TimeSlice {
    explicit TimeSlice(int64_t milliseconds) { Packages::SetTimeSlice(milliseconds); }
    ~TimeSlice() { Packages::SetTimeSlice(std::numeric_limits<int64_t>::max()); }
};

}  // namespace

void FsmCreateDownloader::OnEnter() {
    SendStepsChangeMsg(EResourceStates::CreateDownloader);

    // There must also be room for what the rules fetch later.
    const int64_t need =
        Res::GetNeedDownloadTotalSize(Game::BasePackageName) + Res::GetNeedDownloadTotalSize(Game::FishPackageName);
    // Returning here creates no downloaders and makes no transition, so the node has to be entered
    // again after space has been freed.
    if (!StorageSpace::CheckMobileStorageSpaceEnough(need)) return SendLowStorageSpaceMsg();

    const Ref<FsmManager> flow = FsmManager::Instance();
    flow->BaseDownloader = BasePackage()->CreateDownloader(kFlowLimits);
    flow->FishDownloader = FishPackage()->CreateTagDownloader({"base", "login"}, kFlowLimits);

    const int32_t count = flow->BaseDownloader->TotalCount() + flow->FishDownloader->TotalCount();
    if (count == 0) {
        Log::Info("Not found update web files.");
        return flow->Transition("FsmResourceDone");
    }
    const int64_t bytes = flow->BaseDownloader->TotalBytes() + flow->FishDownloader->TotalBytes();
    Log::Info("Found update web files : {} = {}", count, bytes);
    // The flow pauses here. The download starts when BeginDownloadWebFiles comes back through
    // FsmManager::HandleOperation.
    SendFoundUpdateFilesMsg(count, bytes);
}

Routine FsmDownloadWebFiles::Work() {
    const Ref<FsmManager> flow = FsmManager::Instance();
    const std::array downloaders{flow->BaseDownloader, flow->FishDownloader};
    // Adding before dividing loses less to rounding: two packages of 1536 bytes give 3072 / 1024 =
    // 3, where dividing each first would give 2.
    const int64_t totalKB = (downloaders[0]->TotalBytes() + downloaders[1]->TotalBytes()) / 1024;
    const double begin = Clock::RealTime();
    Value::Array report{"proj_param01",           totalKB,        "proj_param02",
                        BasePackage()->Version(), "proj_param03", FishPackage()->Version()};
    BI::Inst().ReportBi("boot_download_begin", report);

    // One after the other, base before fish, so progress messages tell of one downloader at a
    // time.
    for (const Ref<Downloader>& downloader : downloaders) {
        if (downloader->TotalCount() == 0) continue;
        // The handlers are set before Begin, so that nothing it reports early is missed.
        downloader->onError = &SendWebFileDownloadFailedMsg;
        downloader->onProgress = &SendDownloadProgressMsg;
        downloader->Begin();
        co_await downloader;
        // No transition after a failure. A retry by TryDownloadWebFiles goes back to
        // FsmCreateDownloader, which makes new downloaders.
        if (!downloader->Succeeded()) co_return;
    }

    // The end event repeats the pairs of the begin event and adds the whole seconds passed, so
    // 12.9 becomes 12. Additions must keep names and values in pairs, or ReportBi adds none of
    // them.
    report.insert(report.end(), {"proj_param04", static_cast<int32_t>(Clock::RealTime() - begin)});
    BI::Inst().ReportBi("boot_download_end", report);
    flow->Transition("FsmResourceDone");
}

Routine FsmClearUnusedFiles::Work() {
    const Ref<FsmManager> flow = FsmManager::Instance();
    if (flow->OpenClearUnused) {
        // Lives to the end of this block, so the limit holds for both clean-ups and is lifted
        // before the transition.
        const TimeSlice slice(100);
        // Kept in the field so that OnUpdate can read its progress while the routine waits.
        co_await (_op = FishPackage()->ClearUnusedCacheFilesAsync());
        co_await (_op = BasePackage()->ClearUnusedCacheFilesAsync());
    }
    flow->Transition("FsmStartGame");
}

void FsmClearUnusedFiles::OnUpdate() {
    if (!_op) return;
    const auto progress = static_cast<int32_t>(_op->Progress() * 100);
    // A message goes out when the whole percentage changes: 0.251 and 0.258 both give 25 and send
    // one. As the field starts at -1, the first 0 is sent too.
    if (std::exchange(_lastProgress, progress) != progress) SendClearCacheProgressMsg(progress);
}

Routine FsmStartGame::Work() {
    FsmManager::Instance()->UpdateProcessFinish = true;
    BI::Inst().ReportBi(BIEvents::PLAYER_CURRENT_RES,
                        {"proj_param01", BasePackage()->Version(), "proj_param02", FishPackage()->Version()});
    co_await Seconds(0.1);

    Asset::InitAsset();
    Global::inst()->StartGame();
    // The login scene is loaded when this returns true; otherwise a message box appears and no
    // scene follows.
    if (HotUpdateManager::Instance().StartGame()) {
        GameLauncher::LoadScene("login");
    } else {
        ResMessageBoxMgr::ShowMessageBox("正式版本请使用Release版本的程序集！", Scene::Find("main_canvas"), nullptr);
    }
}

}  // namespace Fish
