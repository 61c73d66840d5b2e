#pragma once

#include <deque>

#include "mahjong/features/course/narration/drama_action.h"
#include "mahjong/features/course/narration/narration_text.h"

namespace Halmora {

/// One segment of a demonstration. Its clip and its actions run side by side, and it is over when both are.
///
/// `DestroyNow` ends it at any moment, together with the wait that it is in.
class SpecialDrama : public Platform::Object {
public:
    using DoDramaCallBack = Delegate<void(const Ref<SpecialDrama>&)>;

    SpecialDrama(SpecialDramaModel model, NarrationText text);

    /// The segment is destroyed once the callback has run.
    void RunAction(DoDramaCallBack end);

protected:
    void DropReferences() override;

private:
    void PlayDesc();
    void OnClipStart(float seconds);
    void OnClipEnd();
    void RunOneAction(const Ref<DramaAction>& done = {});
    void TryComplete();
    void OnDramaPause(Args args) { text.OnDramaPause(args, BaodianType::SPECIAL); }

    SpecialDramaModel _specialDramaModel;
    NarrationText text;
    std::deque<Ref<DramaAction>> _actions;
    Ref<VelKit::TimerEvent> wait;
    bool _actionComplete = false;
    bool _audioComplete = false;
    DoDramaCallBack _doDramaCallBack;
};

}  // namespace Halmora
