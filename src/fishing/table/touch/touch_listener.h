#pragma once

#include "fishing/vocabulary.h"

namespace Fish {

/// What the rules want to hear of the touches on the table. Points are in UI units, and any callback may be empty.
class TouchListener {
public:
    using Callback1 = Delegate<bool(Vec2)>;
    using Callback2 = Delegate<void(Vec2)>;

    void OnTouchBegin(Vec2 pt);
    void OnTouchMove(Vec2 pt);
    void OnTouchEnd(Vec2 pt);
    void OnClick(Vec2 pt);

    bool enable = true;
    bool pass = false;     ///< It accepted the present press, and so gets the moves and the release.
    bool swallow = false;  ///< Older listeners get no press and no move, even when it refuses the press.

    Callback1 onTouchBegin;  ///< Tells whether it accepts the press.
    Callback2 onTouchMove;
    Callback2 onTouchEnd;
    Callback2 onClick;
};

}  // namespace Fish
