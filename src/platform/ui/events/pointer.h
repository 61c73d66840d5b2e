#pragma once

#include <vector>

#include "platform/ui/events/pointer_event.h"

namespace Platform {

/// Follows one finger, or the mouse, across the UI and calls the handlers that it meets. For the event system.
class Pointer {
public:
    explicit Pointer(int id);

    int Id() const { return event->pointerId; }

    /// Finds what lies under the position, and reports what was left and entered.
    void MoveTo(Vec2 position, Vec2 delta);
    void Press();
    void Drag();
    void Release(bool mayClick);
    void Scroll(Vec2 notches);
    /// Leaves everything, as a lifted finger does.
    void Leave() { Hover({}); }

private:
    void Hover(const Ref<SceneObject>& object);
    void BeginDrag();

    Ref<PointerEvent> event;
    Ref<SceneObject> clickTarget;
    std::vector<Ref<SceneObject>> hovered;  ///< Innermost first.
};

}  // namespace Platform
