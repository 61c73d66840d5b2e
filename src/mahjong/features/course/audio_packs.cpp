// The half of `BaodianModule` that fetches narration packs.
#include <deque>

#include "boot/download/down_zip.h"
#include "boot/script/common_interface_to_lua.h"
#include "framework/core/logging.h"
#include "framework/core/timer.h"
#include "mahjong/features/course/baodian_config_manager.h"
#include "mahjong/features/course/baodian_module.h"
#include "mahjong/features/course/course_names.h"
#include "mahjong/hall/core/common_tools.h"
#include "platform/core/lasting.h"
#include "platform/core/numbers.h"
#include "platform/storage/deployment.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr int64_t kMegabytesNeeded = 400;
constexpr float kDownloadTimeOut = 15;
constexpr size_t kPacksPerQueue = 3;

std::string FolderOf(int32_t levelId) { return BaodianModule::LocalAudioFilePath() + ToText(levelId); }

/// A download that was given up may still be unpacking, so each gets a folder of its own. Nothing unpacks before the
/// first of a run, so that one clears away what an earlier run left half done.
std::string NewUnpackingFolder() {
    static int count = 0;
    const std::string unpacking = BaodianModule::LocalAudioFilePath() + "unpacking";
    if (count == 0) Files::DeleteFolder(unpacking);
    return fmt::format("{}/{}", unpacking, ++count);
}

/// Gives an unpacked folder its level's name, and tells whether the level now has its pack.
bool Install(const std::string& unpacked, int32_t levelId) {
    std::error_code failure;
    std::filesystem::rename(unpacked, FolderOf(levelId), failure);
    return BaodianModule::HasPack(levelId);
}

/// One run through a few packs. Its timer and its downloads hold on to it, so they cannot mistake a later run for it.
class PackQueue : public Object {
public:
    static Ref<PackQueue>& Running() {
        static Lasting<Ref<PackQueue>> running;
        return *running;
    }

    /// The level, and those after it in its chapter.
    explicit PackQueue(const LevelModel& first) {
        for (std::optional level = first; level && _downloadTaskList.size() < kPacksPerQueue;
             level = BaodianConfigManager::GetNextLevel(*level)) {
            _downloadTaskList.push_back(level->Level);
        }
    }

    void Start() {
        Running() = this;
        Notification::Trigger(ModuleEvent::OnAudioDownloadStart);
        DownloadAudio();
    }

    void GiveUp() {
        if (Running() == this) End(false);
    }

private:
    bool IsSuperseded() const { return Running() && Running() != this; }

    void DownloadAudio() {
        std::erase_if(_downloadTaskList, &BaodianModule::HasPack);
        if (_downloadTaskList.empty()) return End(true);

        const int32_t levelId = _downloadTaskList.front();
        const std::string url =
            fmt::format("{}/zentil/baodian/audio/{}.zip", Deployment::Text("hall.courseAudioHost", ""), levelId);
        const std::string aside = NewUnpackingFolder();
        const auto finish = [self = Ref(this), aside, levelId](const std::string& fileName, bool isUnpacked) {
            const bool ok = isUnpacked && Install(aside, levelId);
            Guard("clearing a pack's remains", [&] { Files::DeleteFolder(aside); });
            self->OnFinish(fileName, ok);
        };
        Downloader::DownZip::Sync({.downUrl = url, .savePath = aside}, {this, &PackQueue::OnProgress}, finish);
    }

    void OnProgress(const std::string& /*fileName*/, float fraction) {
        if (!IsSuperseded()) Notification::Trigger(ModuleEvent::OnAudioDownloadProgress, {fraction});
    }

    void OnFinish(const std::string& fileName, bool ok) {
        VAZizev::Log("download audio finish,fileName:{0},isComplete:{1}", fileName, ok);
        if (IsSuperseded()) return;
        if (ok) return DownloadAudio();
        End(false);
        CommonTools::ShowTips("资源加载失败，请检查网络后重试！");
    }

    void End(bool succeeded) {
        _downloadTaskList.clear();
        const Ref<PackQueue> ended = std::exchange(Running(), nullptr);
        Notification::Trigger(ModuleEvent::OnAudioDownloadComplete, {succeeded});
    }

    std::deque<int32_t> _downloadTaskList;  ///< A level leaves it once it has its pack.
};

}  // namespace

std::string BaodianModule::LocalAudioFilePath() { return Folders::Writable() + "/baodian_audio/"; }

bool BaodianModule::HasPack(int32_t levelId) { return Files::FolderExists(FolderOf(levelId)); }

bool BaodianModule::Downloading() { return bool(PackQueue::Running()); }

bool BaodianModule::CheckFreeSpace() {
    if (Parse<int64_t>(CommonInterfaceToLua::GetFreeDiskSpace()) >= kMegabytesNeeded) return true;
    CommonTools::ShowTips("宝典需要至少400M存储空间，请清理后重试！");
    return false;
}

void BaodianModule::FirstDownloadAudio() {
    if (CheckFreeSpace() && !Downloading()) Make<PackQueue>(FirstFreeLevel())->Start();
}

void BaodianModule::TryDownloadAudio(int32_t levelId) {
    if (!CheckFreeSpace()) return;
    if (HasPack(levelId)) return VAZizev::Log("audio pack is present: {0}/", FolderOf(levelId));
    if (Downloading()) return;

    const auto queue = Make<PackQueue>(BaodianConfigManager::GetLevelModel(levelId).value());
    Timer::DelayCallBack(kDownloadTimeOut, {queue, &PackQueue::GiveUp});
    queue->Start();
}

void BaodianModule::OnCancelDownload() {
    if (const Ref<PackQueue> queue = PackQueue::Running()) queue->GiveUp();
}

}  // namespace Halmora
