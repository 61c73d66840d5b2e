#pragma once

#include "platform/core/delegate.h"
#include "platform/core/math.h"

namespace Fish {

/// What the rules want to hear of the touches on the table. Points are in UI units, and any callback may be empty.
class TouchListener {
public:
    using Callback1 = Platform::Delegate<bool(Platform::Vec2)>;
    using Callback2 = Platform::Delegate<void(Platform::Vec2)>;

    void OnTouchBegin(Platform::Vec2 pt);
    void OnTouchMove(Platform::Vec2 pt);
    void OnTouchEnd(Platform::Vec2 pt);
    void OnClick(Platform::Vec2 pt);

    bool enable = true;
    bool pass = false;     ///< It accepted the present press, and so gets the moves and the release.
    bool swallow = false;  ///< Older listeners get no press and no move, even when it refuses the press.

    Callback1 onTouchBegin;  ///< Tells whether it accepts the press.
    Callback2 onTouchMove;
    Callback2 onTouchEnd;
    Callback2 onClick;
};

}  // namespace Fish
