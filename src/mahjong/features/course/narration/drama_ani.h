#pragma once

#include "mahjong/vocabulary.h"
#include "platform/animation/animator.h"

namespace Halmora {

/// Holds the animation of a demonstration scene still: at its start, and at each of its marks, until "ContinuePlay".
class DramaAni : public Platform::Component {
public:
    void OnCreate() override;
    void OnDestroy() override { Notification::RemoveAll(this); }

    /// What a mark calls.
    void OnKeyEvent(int32_t dramaId);
    void Pause() { _ani->speed = 0; }
    void Continue();
    void PlayAni(const std::string& stateName) { _ani->Play(stateName); }
    /// Back to the start, standing still. The first state must bear the name of its clip.
    void RePlay();

    Ref<Platform::Animator> _ani;

private:
    void OnContinue(Args) { Continue(); }

    int32_t _dramaId = 0;  ///< The last mark that was reached.
    std::string _startAniName;
};

}  // namespace Halmora
