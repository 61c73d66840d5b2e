#pragma once

#include <array>

#include "mahjong/features/course/play/baodian_answer_item.h"
#include "mahjong/features/course/play/play_panel.h"

namespace Halmora {

/// The quiz: a question on two rows of tiles, one choice, a sound for right or wrong, and then the explanation, step by
/// step.
class BaodianTiles : public PlayPanel {
public:
    /// Further choices are not shown.
    static constexpr int maxAnswerCount = 4;

    void OnCreate() override;
    /// `levelNum` is the level's position in its chapter.
    void Init(int32_t levelId, int32_t levelNum);
    void OnNextLevel();
    void OnReplay() { Init(_levelModel.Level, _LevelNum); }

private:
    void ResetDrama();
    void ShowExplanation(bool isShown);
    void FillRow(const std::string& nodeName, std::string_view tiles);
    void CreateAnswers();
    void FillAnswer(int index);
    void OnSelectAnswer(Args args);
    void PlayDrama();
    void PlayOneDrama();
    void OnStepStart(float seconds);
    void OnStepEnd();
    void OnDramaPause(Args args) { narration.OnDramaPause(args, BaodianType::NORMAL); }

    LevelModel _levelModel;
    int32_t _LevelNum = 0;
    std::vector<AnswerModel> _answers;
    std::vector<DramaModel> _dramas;
    int32_t _curDramaIdx = 0;
    std::array<Ref<BaodianAnswerItem>, maxAnswerCount> choices;  ///< Each is empty until it has loaded.
    bool areChoicesRequested = false;
};

}  // namespace Halmora
