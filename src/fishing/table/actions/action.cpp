/*
 * Sets and resets the clock of interval actions, so that one started again runs from zero.
 */
#include "fishing/table/actions/action.h"

#include <limits>

namespace Fish {

void GActionInterval::InitWithDuration(float d) {
    // With 0, the first step would divide 0 by 0.
    duration = d == 0 ? std::numeric_limits<float>::epsilon() : d;
    elapsed = 0;
    firstTick = true;
}

void GActionInterval::StartWithTarget(const Target& go) {
    target = go;
    elapsed = 0;
    firstTick = true;
}

GAction::Interval GAction::DelayTime(float interval) { return Platform::Make<GActionDelayTime>(interval); }

}  // namespace Fish
