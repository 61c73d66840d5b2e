#pragma once

#include "mahjong/features/course/course_names.h"
#include "mahjong/vocabulary.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Halmora {

/// Pauses and resumes the narration of one panel. Its object has a button and an image.
class BaoDianPlayBtn : public Platform::Component {
public:
    void OnCreate() override;
    void OnDestroy() override { Notification::RemoveAll(this); }
    void OnClick();

    BaoDianPlayBtnState State = BaoDianPlayBtnState::PAUSE;
    std::vector<Ref<Platform::Sprite>> BtnBgs;  ///< By state.
    BaodianType LevelType = BaodianType::SPECIAL;

private:
    void OnChangeState(Args args);
    void Take(BaoDianPlayBtnState state);
};

/// Mutes the narration, and lets it be heard again. Its object has a button and an image.
class BaoDianVolBtn : public Platform::Component {
public:
    void OnCreate() override;
    /// The other panel's button may have been used meanwhile.
    void OnEnable() override;
    void OnClick();

    BaoDianVolBtnState State = BaoDianVolBtnState::MUTE;
    std::vector<Ref<Platform::Sprite>> BtnBgs;  ///< By state.

private:
    void Take(BaoDianVolBtnState state);
};

}  // namespace Halmora
