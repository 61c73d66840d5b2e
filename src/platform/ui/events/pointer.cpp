/*
 * Turns the movements, presses and scrolling of one pointer into handler calls on UI objects. A
 * single event record is updated in place and passed to the handlers, so each step builds on
 * earlier ones: MoveTo sets the hit that Press, Release and Scroll act on, Press chooses the click
 * and drag targets, and Release clears them.
 */
#include "platform/ui/events/pointer.h"

#include <algorithm>

#include "platform/ui/events/event_system.h"

namespace Platform {

using namespace EventSystem;

Pointer::Pointer(int id) : event(Make<PointerEvent>()) { event->pointerId = id; }

void Pointer::MoveTo(Vec2 position, Vec2 delta) {
    event->position = position;
    event->delta = delta;
    const std::vector<UiHit> hits = RaycastAll(position);
    event->currentHit = hits.empty() ? UiHit() : hits.front();
    Hover(event->currentHit.object);
}

void Pointer::Hover(const Ref<SceneObject>& object) {
    // An empty object does not stop here, so that leaving everything still empties the chain.
    if (object && !hovered.empty() && hovered.front() == object) return;

    std::vector<Ref<SceneObject>> within;
    for (Ref<SceneObject> step = object; step; step = step->Parent()) within.push_back(step);
    const auto before = std::exchange(hovered, within);
    // Shared ancestors hear nothing: from one button to its sibling in a panel, the first is left,
    // the second entered, and the panel is in both chains.
    for (const Ref<SceneObject>& left : before) {
        if (!std::ranges::count(within, left)) Run(left, &PointerExitHandler::OnPointerExit, event);
    }
    for (const Ref<SceneObject>& entered : within) {
        if (!std::ranges::count(before, entered)) Run(entered, &PointerEnterHandler::OnPointerEnter, event);
    }
}

void Pointer::Press() {
    const Ref<SceneObject> hit = event->currentHit.object;
    event->pressPosition = event->position;
    event->pressHit = event->currentHit;
    event->eligibleForClick = true;
    event->useDragThreshold = true;

    // Deselecting comes before the down handlers, so that a selection made by one of them is not
    // undone.
    if (FindHandler<SelectHandler>(hit) != Selected()) Select({});
    const Ref<SceneObject> taker = RunUpward(hit, &PointerDownHandler::OnPointerDown, event);
    clickTarget = FindHandler<PointerClickHandler>(hit);
    event->pressed = taker ? taker : clickTarget;
    event->dragged = FindHandler<DragHandler>(hit);
    Run(event->dragged, &DragMayBeginHandler::OnDragMayBegin, event);
}

void Pointer::Drag() {
    if (!event->dragged || event->delta == Vec2(0)) return;
    if (!event->dragging) {
        if (event->useDragThreshold && glm::distance(event->position, event->pressPosition) < kDragThreshold) return;
        BeginDrag();
    }
    Run(event->dragged, &DragHandler::OnDrag, event);
}

void Pointer::BeginDrag() {
    Run(event->dragged, &BeginDragHandler::OnBeginDrag, event);
    event->dragging = true;
    // An object that took both press and drag keeps its press, and the click stays possible after
    // the drag.
    if (event->pressed == event->dragged) return;

    // A list that starts to scroll takes the press away from the button inside it.
    Run(event->pressed, &PointerUpHandler::OnPointerUp, event);
    event->pressed = nullptr;
    event->eligibleForClick = false;
}

void Pointer::Release(bool mayClick) {
    Run(event->pressed, &PointerUpHandler::OnPointerUp, event);
    if (mayClick && event->eligibleForClick &&
        FindHandler<PointerClickHandler>(event->currentHit.object) == clickTarget) {
        Run(clickTarget, &PointerClickHandler::OnPointerClick, event);
    }
    if (event->dragging) Run(event->dragged, &EndDragHandler::OnEndDrag, event);

    // Cleared after the handlers above, which still read the drag and press state from the event.
    event->eligibleForClick = event->dragging = false;
    event->pressed = event->dragged = clickTarget = nullptr;
}

void Pointer::Scroll(Vec2 notches) {
    event->scrollDelta = notches;
    RunUpward(event->currentHit.object, &ScrollHandler::OnScroll, event);
    event->scrollDelta = {};
}

}  // namespace Platform
