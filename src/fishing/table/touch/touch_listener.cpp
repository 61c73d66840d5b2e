/*
 * Passes touches to the callbacks, with the answer to the press kept in pass to gate later moves
 * and one release; clicks skip that gate.
 */
#include "fishing/table/touch/touch_listener.h"

namespace Fish {

void TouchListener::OnTouchBegin(Vec2 pt) {
    if (onTouchBegin) pass = onTouchBegin(pt);
}

void TouchListener::OnTouchMove(Vec2 pt) {
    if (pass && onTouchMove) onTouchMove(pt);
}

void TouchListener::OnTouchEnd(Vec2 pt) {
    if (std::exchange(pass, false) && onTouchEnd) onTouchEnd(pt);
}

void TouchListener::OnClick(Vec2 pt) {
    if (onClick) onClick(pt);
}

}  // namespace Fish
