/*
 * Moves the content by changing its anchored position, and measures everything afresh in the
 * viewport's space. Dragging, the wheel and coasting go through `MoveContent`, which respects the
 * locked axes, and use `Correction` to find the way back inside the ends. `OnLateUpdate` ties a
 * frame together: it coasts or measures the speed of a drag, syncs the scrollbars, and raises
 * `valueChanged` last if the extents differ from those of the frame before. Axis 0 is horizontal
 * and 1 vertical throughout.
 */
#include "platform/ui/widgets/scroll_view.h"

#include "platform/core/clock.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/widgets/scrollbar.h"

namespace Platform {
namespace {

/// Below this many units a second, the content has come to rest.
constexpr float kRestSpeed = 1;
// Distances up to this count as none, so that rounding does not cause endless small corrections.
constexpr float kSlack = 0.001f;

/// How far the content follows a pull past its end: less and less, and never a whole viewport.
float Stretch(float pull, float viewSize) {
    // In a viewport of 100, a pull of 100 moves the content 35.5 and one of 1000 moves it 84.6.
    // The test for 0 also avoids 0 / 0 in a viewport without size.
    return pull == 0 ? 0 : (1 - 1 / (std::abs(pull) * 0.55f / viewSize + 1)) * viewSize * Sign(pull);
}

}  // namespace

Ref<RectTransform> ScrollView::View() const { return viewport ? viewport : GetRectTransform(); }

ScrollView::Extents ScrollView::Measure() const {
    const Rect view = View()->GetRect();
    if (!content) return {view.Min(), view.Size(), view.Min(), view.Size()};
    const Rect bounds = content->BoundsIn(View()->Node());
    // Smaller content is padded to the viewport's size, so nothing is hidden and its pivot decides
    // where it rests. Content 60 high in a view of 100 gets 40: all below it with a pivot of 1,
    // half on each side with 0.5.
    const Vec2 padding = glm::max(view.Size() - bounds.Size(), 0.f);
    return {view.Min(), view.Size(), bounds.Min() - padding * content->Pivot(), bounds.Size() + padding};
}

Vec2 ScrollView::Correction(const Extents& extents, Vec2 shift) const {
    Vec2 correction(0);
    if (movement == Movement::Unrestricted) return correction;
    for (int axis : {0, 1}) {
        // How far the view's lower edge lies above the content's after the shift. The valid range
        // is 0 to the hidden length. Content shifted from 0 to 20 gives -20, and so a correction
        // of -20.
        const float scrolled = (extents.viewMin - extents.contentMin - shift)[axis];
        const float excess = scrolled - Clamp(scrolled, 0, extents.Hidden()[axis]);
        if (Scrolls(axis) && std::abs(excess) > kSlack) correction[axis] = excess;
    }
    return correction;
}

Vec2 ScrollView::Extents::Normalized() const {
    Vec2 position = viewMin - contentMin;
    for (int axis : {0, 1}) {
        // With 200 hidden and 50 scrolled this is 0.25. With nothing hidden there is no range to
        // divide by, so the result is 0 or 1.
        position[axis] = Hidden()[axis] > kSlack ? position[axis] / Hidden()[axis] : position[axis] > kSlack;
    }
    return position;
}

Vec2 ScrollView::NormalizedPosition() const {
    // Pending layout could still change the content's size, on which the result depends.
    Layout::RebuildMarked();
    return Measure().Normalized();
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetPosition(0, position.x);
    SetPosition(1, position.y);
}

void ScrollView::SetPosition(int axis, float position) {
    if (!content || !std::isfinite(position)) return;
    Layout::RebuildMarked();
    const Extents extents = Measure();
    Vec2 shift(0);
    // Position 0.25 with 200 hidden puts the content's lower edge 50 below the view's. The
    // position is not clamped, and a locked axis moves too.
    shift[axis] = (extents.viewMin - position * extents.Hidden() - extents.contentMin)[axis];
    if (std::abs(shift[axis]) <= kSlack) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    velocity[axis] = 0;
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    const Vec2 next(horizontal ? position.x : now.x, vertical ? position.y : now.y);
    if (next != now) content->SetAnchoredPosition(next);
}

void ScrollView::OnDragMayBegin(const Ref<PointerEvent>&) { StopMovement(); }

void ScrollView::OnBeginDrag(const Ref<PointerEvent>& event) {
    if (!content || !IsActiveAndEnabled()) return;
    dragOrigin = View()->ScreenToLocal(event->position, event->pressHit.camera).value_or(Vec2(0));
    contentOrigin = lastPosition = content->AnchoredPosition();
    dragging = true;
}

void ScrollView::OnDrag(const Ref<PointerEvent>& event) {
    if (!dragging || !content) return;
    const auto point = View()->ScreenToLocal(event->position, event->pressHit.camera);
    if (!point) return;

    const Extents extents = Measure();
    // Reckoned from where the drag began and not from the last event, so the resistance at the
    // ends does not add up.
    const Vec2 wanted = contentOrigin + *point - dragOrigin;
    const Vec2 correction = Correction(extents, wanted - content->AnchoredPosition());
    Vec2 position = wanted + correction;
    if (movement == Movement::Elastic) {
        // `position` is at the end by now, and this lets it out again by the damped amount. A pull
        // of 100 past the end of a view of 100 leaves it 35.5 outside.
        for (int axis : {0, 1}) position[axis] -= Stretch(correction[axis], extents.viewSize[axis]);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const Ref<PointerEvent>&) { dragging = false; }

void ScrollView::OnScroll(const Ref<PointerEvent>& event) {
    if (!content) return;
    Vec2 shift = -event->scrollDelta * wheelStep;
    // A view that only scrolls sideways follows the ordinary wheel: a delta of (0, -1) with a step
    // of 60 moves the content 60 to the left.
    if (!vertical && shift.x == 0) shift.x = -shift.y;
    StopMovement();
    MoveContent(content->AnchoredPosition() + shift + Correction(Measure(), shift));
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    Layout::RebuildMarked();

    const float seconds = Clock::UnscaledDeltaTime();
    if (seconds > 0 && !dragging) Coast(seconds);
    if (seconds > 0 && dragging && inertia) {
        // Smoothed over several frames, so that one uneven frame does not set the speed at
        // release. A frame of 0.02 seconds counts for a fifth.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * 10);
    }
    lastPosition = content->AnchoredPosition();

    for (int axis : {0, 1}) SyncScrollbar(axis);
    const Extents extents = Measure();
    // The new extents are stored before the listeners run, so a move made by one of them is
    // reported in the next frame.
    if (std::exchange(lastExtents, extents) != extents) valueChanged(extents.Normalized());
}

void ScrollView::Coast(float seconds) {
    const Extents extents = Measure();
    const Vec2 correction = Correction(extents);
    if (correction == Vec2(0) && velocity == Vec2(0)) return;

    Vec2 shift(0);
    for (int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (movement == Movement::Elastic && correction[axis] != 0) {
            // `speed` is passed on and updated, so a fling that overshoots slows down and turns
            // without a jump.
            shift[axis] = SmoothDamp(0, correction[axis], speed, elasticity, seconds);
            if (std::abs(speed) < kRestSpeed && std::abs(correction[axis]) < 1) {
                speed = 0;
                shift[axis] = correction[axis];
            }
        } else {
            // The power makes the decay independent of the frame rate: at 0.135, a speed of 1000
            // is 135 after a second, however many frames that took.
            speed *= inertia ? std::pow(decelerationRate, seconds) : 0;
            if (std::abs(speed) < kRestSpeed) speed = 0;
            shift[axis] = speed * seconds;
        }
    }
    if (movement == Movement::Clamped) shift += Correction(extents, shift);
    MoveContent(content->AnchoredPosition() + shift);
}

void ScrollView::SyncScrollbar(int axis) {
    const Ref<Scrollbar> bar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
    if (!bar) return;
    std::optional<float>& shown = shownOnScrollbar[axis];
    // The bar is obeyed only if it has moved since it was last set here. On the first run `shown`
    // is empty, and the bar takes the view's position.
    if (shown && *shown != bar->GetValue()) SetPosition(axis, bar->GetValue());

    const Extents extents = Measure();
    const float length = extents.contentSize[axis];
    // The handle shrinks while the content is past an end: a view of 100 on content of 400 gives
    // 0.25, and 0.2 when pulled 20 too far.
    bar->SetSize(length > 0 ? (extents.viewSize[axis] - std::abs(Correction(extents)[axis])) / length : 1);
    bar->SetValue(extents.Normalized()[axis]);
    // Read back from the bar, so that a value it has altered does not pass for a move by the
    // player.
    shown = bar->GetValue();
}

}  // namespace Platform
