/*
 * Runs the steps of a demonstration's script with recycled action objects. An action is taken from
 * the pool, filled with a model, run once by `DoAction` and put back by it.
 */
#include "mahjong/features/course/narration/drama_action.h"

#include <deque>

#include "mahjong/features/course/course_names.h"
#include "platform/core/lasting.h"
#include "platform/core/numbers.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

std::deque<Ref<DramaAction>>& Pool() {
    static Lasting<std::deque<Ref<DramaAction>>> pool;
    return *pool;
}

}  // namespace

Ref<TimerEvent> DramaAction::DoAction(const DoActionCallBack& end) {
    Ref<TimerEvent> wait;
    switch (DramaActionType(_specialActionModel.ActionType)) {
        case DramaActionType::DELAY:
            wait = Timer::DelayCallBack(Parse<float>(_specialActionModel.Par), [self = Ref(this), end] { end(self); });
            break;
        case DramaActionType::CONTINUE:
            Notification::Trigger(ModuleEvent::ContinuePlay);
            // Runs inside this call, so a chain of such actions nests, and the caller's next steps
            // are done before this action is returned.
            end(this);
            break;
        default: throw ArgumentError("The action type {} is out of range", _specialActionModel.ActionType);
    }
    // The delay has been parsed into the timer by now, so reuse cannot change a running wait.
    DramaActionManager::ReturnAction(this);
    return wait;
}

Ref<DramaAction> DramaActionManager::GetDramaAction(SpecialActionModel model) {
    // The pool grows only when it is empty.
    if (Pool().empty()) Pool().push_back(Make<DramaAction>());
    Ref<DramaAction> action = std::move(Pool().front());
    Pool().pop_front();
    action->_specialActionModel = std::move(model);
    return action;
}

void DramaActionManager::ReturnAction(Ref<DramaAction> action) { Pool().push_back(std::move(action)); }

}  // namespace Halmora
