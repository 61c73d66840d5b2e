/*
 * Scrolls to whole items with a spring. The end of a drag and the two buttons both lead to
 * `MoveTo`, which sets a target per axis; `OnUpdate` then draws the position towards it and calls
 * `scrollEnded` on arrival. Steps derive from the viewport size that `OnStart` measures: content
 * of 500 in a viewport of 300 overhangs by 200, so items of 100 make a step of 0.5.
 */
#include "fishing/table/ui/lists/ui_scroll_rect_snap.h"

#include "fishing/shell/utils.h"
#include "platform/core/clock.h"

namespace Fish {

using namespace Platform;

namespace {

/// A tie goes to the higher one.
float NearestMultiple(float value, float step) {
    // The step is 0 when the content does not overhang, and must not be divided by.
    if (step <= 0) return value;
    // For 0.3 and a step of 0.25 the neighbours are 0.25 and 0.5, and 0.25 is nearer.
    const float below = std::trunc(value / step);
    const float lower = below * step, higher = (below + 1) * step;
    return value - lower < higher - value ? lower : higher;
}

}  // namespace

void UIScrollRectSnap::OnCreate() {
    Utils::BindButton(Node(), "btnSrc", [self = Ref(this)] { self->Step(-1); });
    Utils::BindButton(Node(), "btnDst", [self = Ref(this)] { self->Step(1); });
}

void UIScrollRectSnap::OnStart() {
    viewportSize = GetRectTransform()->Size();
    movement = Movement::Clamped;
    inertia = false;
    if (!ignoreAdjustWhenStart) Refresh();
}

std::vector<Axis> UIScrollRectSnap::ScrollingAxes() const {
    std::vector<Axis> axes;
    if (horizontal) axes.push_back(kHorizontal);
    if (vertical) axes.push_back(kVertical);
    return axes;
}

void UIScrollRectSnap::Refresh() {
    for (const Axis axis : ScrollingAxes()) {
        // Items count from the left, and from the top, where the position is 1.
        const auto fromFirstItem = [axis](float position) { return axis == kVertical ? 1 - position : position; };
        // A vertical position of 0.7 becomes 0.3, snaps to 0.25 at a step of 0.25, and is turned
        // back into 0.75.
        const float scrolled = Clamp01(fromFirstItem(NormalizedPosition()[axis]));
        MoveTo(axis, fromFirstItem(NearestMultiple(scrolled, StepAlong(axis))));
    }
}

void UIScrollRectSnap::Step(float direction) {
    for (const Axis axis : ScrollingAxes()) {
        // Finishes a movement still under way, so that quick presses add up from target to target.
        Place(axis, targets[axis]);
        MoveTo(axis, targets[axis] + direction * StepAlong(axis));
    }
}

void UIScrollRectSnap::MoveTo(Axis axis, float target) {
    targets[axis] = Clamp01(target);
    isMoving[axis] = true;
    ShowArrows(targets[axis]);
}

void UIScrollRectSnap::Place(Axis axis, float position) {
    axis == kVertical ? SetVerticalPosition(position) : SetHorizontalPosition(position);
}

void UIScrollRectSnap::ShowArrows(float target) {
    const bool overhangs = std::ranges::all_of(ScrollingAxes(), [&](Axis axis) { return Overhang(axis) > 0; });
    if (arrowSrc) arrowSrc->SetActive(overhangs && !Approximately(target, 0));
    if (arrowDst) arrowDst->SetActive(overhangs && !Approximately(target, 1));
}

void UIScrollRectSnap::OnUpdate() {
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (!isMoving[axis] || IsDestroyed()) continue;
        // With a spring of 10 and a frame of 0.02 s, a fifth of the remaining way is covered.
        const float position = Lerp(NormalizedPosition()[axis], targets[axis], spring * Clock::DeltaTime());
        Place(axis, position);
        if (!Approximately(position, targets[axis])) continue;
        // Cleared before the callbacks run, so that one of them can start a new movement without
        // its flag being wiped.
        isMoving[axis] = false;
        scrollEnded();
    }
}

void UIScrollRectSnap::OnDrag(const Ref<PointerEvent>& event) {
    ScrollView::OnDrag(event);
    // Otherwise `OnUpdate` would keep pulling against the finger until the drag ends.
    isMoving = {};
}

void UIScrollRectSnap::OnEndDrag(const Ref<PointerEvent>& event) {
    ScrollView::OnEndDrag(event);
    Refresh();
}

void UIScrollRectSnap::ListenScrollEnd(const Callback& callback) {
    scrollEnded -= callback;
    scrollEnded += callback;
}

void UIScrollRectSnap::DropReferences() {
    scrollEnded.Clear();
    ScrollView::DropReferences();
}

}  // namespace Fish
