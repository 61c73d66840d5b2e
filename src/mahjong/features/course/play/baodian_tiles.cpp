/*
 * Plays a quiz level from question to explanation. Init loads the level's records, fills the two
 * question rows and hands the answers to the choice items, which are created once and reused. When
 * AnswerItemClick arrives, a sound plays, and its end calls PlayDrama, which swaps the choices for
 * the explanation. From there PlayOneDrama, OnStepStart and OnStepEnd form a loop through _dramas,
 * driven by the audio player's callbacks, with _curDramaIdx as the shared position.
 */
#include "mahjong/features/course/play/baodian_tiles.h"

#include "mahjong/features/course/baodian_config_manager.h"
#include "mahjong/features/course/baodian_module.h"
#include "mahjong/features/course/narration/drama_audio_player.h"
#include "mahjong/features/course/play/tiles.h"
#include "mahjong/hall/core/common_tools.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void BaodianTiles::OnCreate() {
    PlayPanel::OnCreate();
    BtnOnClick("ui_btn_next_level", {this, &BaodianTiles::OnNextLevel});
    BtnOnClick("ui_btn_replay", {this, &BaodianTiles::OnReplay});
    Listen(ModuleEvent::AnswerItemClick, &BaodianTiles::OnSelectAnswer);
    Listen(ModuleEvent::DramaPause, &BaodianTiles::OnDramaPause);
}

void BaodianTiles::Init(int32_t levelId, int32_t levelNum) {
    BaodianModule::TryDownloadAudio(levelId);
    // Comes before the new records are stored, so that a step of the former level cannot call back
    // and index the new _dramas with its old position.
    ResetDrama();

    _levelModel = BaodianConfigManager::GetLevelModel(levelId).value();
    _LevelNum = levelNum;
    _dramas = BaodianConfigManager::GetDramasByLevel(levelId);
    _answers = BaodianConfigManager::GetAnswersByLevel(levelId);
    SetText("ui_txt_question", "问题：" + _levelModel.Desc);
    FillRow("ui_TileTrunk0", _levelModel.Dao1);
    FillRow("ui_TileTrunk1", _levelModel.Dao2);
    CreateAnswers();
}

void BaodianTiles::OnNextLevel() {
    // Positions count from 1, so in a chapter of 10 levels position 10 gets the tip, while 9 goes
    // on to 10.
    if (_LevelNum >= BaodianConfigManager::GetSectionModel(_levelModel.Chapter).value().LevelCount) {
        return CommonTools::ShowTips("没有下一题了！");
    }
    if (const auto next = BaodianConfigManager::GetNextLevel(_levelModel)) Init(next->Level, _LevelNum + 1);
}

void BaodianTiles::ResetDrama() {
    StopNarration();
    // Without its pack, this level would otherwise show the explanation of the one before.
    SetText("ui_txt_answer", "");
    FillRow("ui_TileTrunk", "");
    ShowExplanation(false);
}

void BaodianTiles::ShowExplanation(bool isShown) {
    Item("ui_answers")->SetActive(!isShown);
    Item("ui_addTiles")->SetActive(isShown);
    Item("ui_ScrollView")->SetActive(isShown);
}

void BaodianTiles::FillRow(const std::string& nodeName, std::string_view tiles) {
    GetUIComponent<BaodianTileTrunk>(nodeName)->Init(tiles);
}

void BaodianTiles::CreateAnswers() {
    const bool isFirstTime = !std::exchange(areChoicesRequested, true);
    for (int index = 0; index < maxAnswerCount; ++index) {
        // A choice that has loaded is refilled here. One still loading is filled by its callback,
        // which reads the level's data as it stands by then.
        if (choices[index]) FillAnswer(index);
        if (!isFirstTime) continue;
        OpenInto(Item("ui_answers"), UINameConst::BaodianAnswerItem,
                 [self = Ref(this), index](const Ref<UIBase>& item) {
                     item->Node()->SetName(fmt::format("ui_answer_{}", index));
                     self->choices[index] = item.As<BaodianAnswerItem>();
                     self->FillAnswer(index);
                 });
    }
}

void BaodianTiles::FillAnswer(int index) {
    // With 3 answers, items 0 to 2 are filled and item 3 is hidden.
    const bool isUsed = index < std::ssize(_answers);
    choices[index]->Node()->SetActive(isUsed);
    if (isUsed) choices[index]->Init(_answers[index], _levelModel.Aw, _LevelNum);
}

void BaodianTiles::OnSelectAnswer(Args args) {
    Notification::Trigger(ModuleEvent::ChangePlayBtnState, {BaodianType::NORMAL, BaoDianPlayBtnState::PAUSE});
    // The tag is added in the wrong case alone: with the correct answer "B" the sound is "wrongB",
    // otherwise just "right".
    const std::string sound = args[0].ToString() == "right" ? "right" : "wrong" + args[1].ToString();
    DramaAudioPlayer::Instance()->PlayDramaAudio(fmt::format("{}Audio/OpAudio/{}.mp3", kCourseFolder, sound), {},
                                                 {this, &BaodianTiles::PlayDrama});
}

void BaodianTiles::PlayDrama() {
    ShowExplanation(true);
    _curDramaIdx = 0;
    PlayOneDrama();
}

void BaodianTiles::PlayOneDrama() {
    // A level without steps ends here at once, since 0 equals the size, and its explanation stays
    // empty.
    if (_curDramaIdx == std::ssize(_dramas)) return;
    narration.StopScrolling();
    DramaAudioPlayer::Instance()->PlayNormalDramaAudio(At(_dramas, _curDramaIdx).Level, _curDramaIdx + 1,
                                                       {this, &BaodianTiles::OnStepStart},
                                                       {this, &BaodianTiles::OnStepEnd});
}

void BaodianTiles::OnStepStart(float seconds) {
    const DramaModel& step = At(_dramas, _curDramaIdx);
    narration.Show(step.Desc);
    narration.ScrollThrough(seconds);
    FillRow("ui_TileTrunk", step.Tiles);
}

void BaodianTiles::OnStepEnd() {
    ++_curDramaIdx;
    PlayOneDrama();
}

}  // namespace Halmora
