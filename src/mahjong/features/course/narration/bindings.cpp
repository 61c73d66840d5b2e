/*
 * Registers the narration's enums and components under string names, so renaming a C++ member
 * leaves its registered name as it was.
 */
#include "mahjong/features/course/narration/drama_ani.h"
#include "mahjong/features/course/narration/narration_buttons.h"
#include "platform/core/describe.h"

namespace Halmora {

using namespace Platform;

void DescribeCourseNarration() {
    DescribeEnum<BaodianType>("BaodianType", {{"SPECIAL", BaodianType::SPECIAL}, {"NORMAL", BaodianType::NORMAL}});
    DescribeEnum<BaoDianPlayBtnState>("BaoDianPlayBtnState",
                                      {{"PAUSE", BaoDianPlayBtnState::PAUSE}, {"PLAY", BaoDianPlayBtnState::PLAY}});
    DescribeEnum<BaoDianVolBtnState>("BaoDianVolBtnState",
                                     {{"MUTE", BaoDianVolBtnState::MUTE}, {"NORMAL", BaoDianVolBtnState::NORMAL}});

    // `BtnBgs` is indexed by the number of the state, so the sprite for `PAUSE` comes first and
    // the one for `PLAY` second. `LevelType` must be that of the button's panel, or the button
    // passes over the state changes meant for it.
    Describe<BaoDianPlayBtn, Component>("BaoDianPlayBtn")
        .Field("State", &BaoDianPlayBtn::State)
        .Field("BtnBgs", &BaoDianPlayBtn::BtnBgs)
        .Field("LevelType", &BaoDianPlayBtn::LevelType);
    // Has no level type, since muting holds for both panels. Sprites: `MUTE`, then `NORMAL`.
    Describe<BaoDianVolBtn, Component>("BaoDianVolBtn")
        .Field("State", &BaoDianVolBtn::State)
        .Field("BtnBgs", &BaoDianVolBtn::BtnBgs);
    Describe<DramaAni, Component>("DramaAni")
        .State("_ani", &DramaAni::_ani)
        .Method("OnKeyEvent", &DramaAni::OnKeyEvent)
        .Method("Pause", &DramaAni::Pause)
        .Method("Continue", &DramaAni::Continue)
        .Method("PlayAni", &DramaAni::PlayAni)
        .Method("RePlay", &DramaAni::RePlay);
}

static const Bindings kBindings(DescribeCourseNarration);

}  // namespace Halmora
