/*
 * Converts between pointer positions, shares of a rail and a value that derived classes constrain
 * and show. A press records where the handle was taken, and each drag passes the corrected place
 * to DragTo, which sets the value. Every set value is constrained before it is stored and shown,
 * and listeners hear of it only if it differs.
 */
#include "platform/ui/widgets/track.h"

#include "platform/ui/rect_transform.h"

namespace Platform {

void Track::SetValue(float wanted) {
    const float before = GetValue();
    SetValueWithoutNotify(wanted);
    if (value != before) valueChanged(value);
}

void Track::SetValueWithoutNotify(float wanted) {
    value = Constrain(wanted);
    ShowValue();
}

void Track::Reconstrain() {
    // Compares with the stored value, not GetValue, which would already apply the new limits and
    // hide the change. Lowering a maximum from 10 to 5 with 8 stored thus reports 5.
    const float before = value;
    SetValueWithoutNotify(value);
    if (value != before) valueChanged(value);
}

void Track::OnEnable() {
    Control::OnEnable();
    // Brings the parts in line with fields that were set without a setter, and raises no event.
    SetValueWithoutNotify(value);
}

Ref<RectTransform> Track::Rail() const { return handle ? handle->ParentRect() : nullptr; }

std::optional<float> Track::PlaceOf(Vec2 screenPoint, const Ref<Camera>& camera) const {
    const Ref<RectTransform> rail = Rail();
    const int axis = AxisIndex();
    const auto point = rail ? rail->ScreenToLocal(screenPoint, camera) : std::nullopt;
    // A rail without length has no shares, and dividing by it would fail.
    if (!point || rail->Size()[axis] <= 0) return std::nullopt;
    const float share = (*point - rail->GetRect().Min())[axis] / rail->Size()[axis];
    return IsReversed() ? 1 - share : share;
}

void Track::Span(const Ref<RectTransform>& part, float from, float to) const {
    Vec2 min(0), max(1);
    // A reversed stretch swaps its ends as well, so that min stays below max: 0.2 to 0.5 becomes
    // 0.5 to 0.8. Across the track the part keeps the full 0 to 1.
    min[AxisIndex()] = IsReversed() ? 1 - to : from;
    max[AxisIndex()] = IsReversed() ? 1 - from : to;
    part->SetAnchors(min, max);
}

void Track::OnPointerDown(const Ref<PointerEvent>& event) {
    Control::OnPointerDown(event);
    const Ref<Camera>& camera = event->pressHit.camera;
    grip = 0;
    // A press beside the handle keeps grip at 0, so the handle's middle jumps to the pointer.
    if (!handle || !handle->ContainsScreenPoint(event->position, camera)) return OnDrag(event);

    const Vec3 middle = handle->Node()->ToWorld(Vec3(handle->GetRect().Center(), 0));
    // Remembers the offset so that the handle does not jump when taken off its middle. Taken at
    // 0.45 with the middle at 0.4, grip is 0.05, and a drag to 0.65 asks for 0.6.
    grip = PlaceOf(event->position, camera).value_or(0) -
           PlaceOf(RectTransform::WorldToScreen(middle, camera), camera).value_or(0);
}

// Lets the handle follow from the first small movement.
void Track::OnDragMayBegin(const Ref<PointerEvent>& event) { event->useDragThreshold = false; }

void Track::OnDrag(const Ref<PointerEvent>& event) {
    if (!AcceptsInput()) return;
    if (const auto place = PlaceOf(event->position, event->pressHit.camera)) DragTo(*place - grip);
}

}  // namespace Platform
