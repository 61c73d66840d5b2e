#pragma once

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/input/input_event.h"

namespace Platform {

class Camera;
class SceneObject;

/// What a UI handler is told. Selection, submit, cancel and move carry no more than this.
class UiEvent : public Object {
public:
    /// For a move: the unit step that the arrow key asks for.
    Vec2 direction{};
};

/// Something under a pointer.
struct UiHit {
    Ref<SceneObject> object;
    Ref<Camera> camera;  ///< The one that shows it; empty on an overlay canvas.
};

/// The story of one pointer. The event system keeps one record for as long as the pointer lasts and updates it in
/// place. Positions are screen pixels.
class PointerEvent : public UiEvent {
public:
    explicit PointerEvent(Vec2 position = {}) : position(position) {}

    int pointerId = kMouseTouch;
    Vec2 position;
    Vec2 delta{};  ///< Since the previous frame.
    Vec2 pressPosition{};
    Vec2 scrollDelta{};

    UiHit currentHit;  ///< The front-most hit now.
    UiHit pressHit;    ///< The front-most hit when the pointer went down.

    Ref<SceneObject> pressed;  ///< Took the press, and gets the release.
    Ref<SceneObject> dragged;  ///< Gets the drag, should there be one.

    bool dragging = false;
    bool eligibleForClick = false;
    /// Switch it off in `OnDragMayBegin` to have the drag begin at the first movement.
    bool useDragThreshold = true;
};

}  // namespace Platform
