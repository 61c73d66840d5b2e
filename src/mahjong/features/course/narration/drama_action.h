#pragma once

#include "framework/core/timer.h"
#include "mahjong/features/course/course_records.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

/// One step of a demonstration's script: a wait, or the word for the scene to move on.
class DramaAction : public Platform::Object {
public:
    using DoActionCallBack = Delegate<void(const Ref<DramaAction>&)>;

    /// Gives the timer of a wait, and none when the callback has run already. Either way the action is back in the
    /// pool. Throws for an unknown type.
    Ref<VelKit::TimerEvent> DoAction(const DoActionCallBack& end);

    SpecialActionModel _specialActionModel;
};

/// The pool of idle actions.
struct DramaActionManager {
    static Ref<DramaAction> GetDramaAction(SpecialActionModel model);
    static void ReturnAction(Ref<DramaAction> action);
};

}  // namespace Halmora
