#pragma once

#include <array>

#include "mahjong/features/course/views/course_buttons.h"

namespace Halmora {

/// A button for each chapter, under the children "ui_btn_0", "ui_btn_1" and so on.
class BaodianSections : public CourseWindow {
public:
    void OnCreate() override;
};

/// The levels of one chapter, along a path that scrolls when there are more than ten.
class BaodianLevels : public CourseWindow {
public:
    static constexpr int maxLevelCount = 15;

    void OnCreate() override;
    void OnShow() override;
    void Init(int32_t sectionId);
    void OnMoveRight();
    void OnMoveLeft() { MoveTo(0); }

private:
    void FillButton(int index);
    void MoveTo(float x);

    int32_t _sectionId = 0;
    int32_t style = 0;
    std::vector<LevelModel> levels;
    std::array<Ref<BaodianLevelBtn>, maxLevelCount> buttons;  ///< Each is empty until it has loaded.
    bool _isInit = true;                                      ///< Until the buttons have been requested.
};

}  // namespace Halmora
