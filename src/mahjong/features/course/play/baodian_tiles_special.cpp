/*
 * Plays the demonstration levels: a scene is instantiated from LevelModels, and one SpecialDrama
 * per record runs in turn. Init clears the former run, RunDrams queues the segments, and
 * RunOneDrama serves both as the starter and as each segment's completion callback. When the queue
 * is empty, the level is recorded as reached.
 */
#include "mahjong/features/course/play/baodian_tiles_special.h"

#include "mahjong/features/course/baodian_config_manager.h"
#include "mahjong/features/course/baodian_module.h"
#include "mahjong/hall/core/common_tools.h"

namespace Halmora {

using namespace Platform;

void BaodianTilesSpecial::Init(int32_t number) {
    StopNarration();
    Notification::Trigger(ModuleEvent::ChangePlayBtnState, {BaodianType::SPECIAL, BaoDianPlayBtnState::PAUSE});
    _levelId = number;
    DestroyNow(_tileAni);
    _tileAni = Instantiate(At(LevelModels, number - 1), Node());
    RefreshUIDepth();
    RunDrams();
}

void BaodianTilesSpecial::OnNext() {
    if (_levelId < BaodianModule::FreeLevelCount) return Init(_levelId + 1);
    if (!BaodianModule::IsPayed) return CommonTools::ShowTips("免费题目已经完毕，请购买后，体验剩余题目！");

    StopNarration();
    const LevelModel level = BaodianModule::FirstFreeLevel();
    // Position FreeLevelCount + 1 lies just past the demonstrations, so BaodianView opens the quiz
    // panel for it.
    Notification::Trigger(ModuleEvent::LevelBtnClick, {level.Level, BaodianModule::FreeLevelCount + 1, level.Chapter});
}

void BaodianTilesSpecial::StopNarration() {
    DestroyDramas();
    PlayPanel::StopNarration();
}

void BaodianTilesSpecial::RunDrams() {
    for (const SpecialDramaModel& model : BaodianConfigManager::GetSpecialLevel(_levelId)) {
        _dramas.push_back(Make<SpecialDrama>(model, narration));
    }
    RunOneDrama();
}

void BaodianTilesSpecial::RunOneDrama(const Ref<SpecialDrama>& done) {
    // The first call passes an empty Ref, which matches no queued segment, so nothing is removed.
    std::erase(_dramas, done);
    if (_dramas.empty()) {
        StopNarration();
        return BaodianModule::Reach(1, _levelId);
    }
    const Ref<SpecialDrama> next = _dramas.front();
    next->RunAction({this, &BaodianTilesSpecial::RunOneDrama});
}

void BaodianTilesSpecial::DestroyDramas() {
    // The queue is emptied before the segments are destroyed, so it holds none of them while they
    // go.
    for (const Ref<SpecialDrama>& segment : std::exchange(_dramas, {})) DestroyNow(segment);
}

}  // namespace Halmora
