#pragma once

#include "mahjong/features/course/course_records.h"
#include "mahjong/features/course/course_window.h"

namespace Halmora {

/// One choice of a quiz. Only the first click on any of a level's choices counts.
class BaodianAnswerItem : public CourseWindow {
public:
    void OnCreate() override;
    /// `levelNum` is the level's position in its chapter.
    void Init(const AnswerModel& answer, std::string correctTag, int32_t levelNum);
    void OnClick();

private:
    bool IsCorrect() const { return _answer.An == _correctAnswers; }
    void ShowTile();
    void OnShowCorrectAnswer(Args);
    void OnItemClick(Args) { _clicked = true; }

    AnswerModel _answer;
    std::string _correctAnswers;
    int32_t _levelNum = 0;
    bool _clicked = false;
    bool isTileRequested = false;
};

}  // namespace Halmora
