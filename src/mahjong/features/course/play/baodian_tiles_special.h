#pragma once

#include "mahjong/features/course/narration/special_drama.h"
#include "mahjong/features/course/play/play_panel.h"

namespace Halmora {

/// The demonstration: an animated scene that its narration's segments move on, one after another.
class BaodianTilesSpecial : public PlayPanel {
public:
    /// The number is the level's position in chapter 1.
    void Init(int32_t number);
    void StopNarration() override;

    /// The template binds these two to its buttons.
    void OnRePlay() { Init(_levelId); }
    void OnNext();

    std::vector<Ref<SceneObject>> LevelModels;  ///< The scenes' templates, in the order of the levels.

private:
    void RunDrams();
    void RunOneDrama(const Ref<SpecialDrama>& done = {});
    void DestroyDramas();

    int32_t _levelId = 0;
    Ref<SceneObject> _tileAni;
    std::deque<Ref<SpecialDrama>> _dramas;  ///< The running segment, and then those to come.
};

}  // namespace Halmora
