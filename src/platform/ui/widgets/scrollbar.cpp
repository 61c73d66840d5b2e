/*
 * Places a handle that covers a set share of the track, and turns its dragged middle back into a
 * value.
 */
#include "platform/ui/widgets/scrollbar.h"

#include "platform/ui/rect_transform.h"

namespace Platform {

void Scrollbar::SetSize(float share) {
    size = Clamp01(share);
    ShowValue();
}

float Scrollbar::Constrain(float wanted) const { return Clamp01(wanted); }

void Scrollbar::ShowValue() {
    // The handle's start has only the part it leaves free to move in: with size 0.2, value 0.5
    // spans 0.4 to 0.6.
    const float start = GetValue() * (1 - size);
    if (handle) Span(handle, start, start + size);
}

void Scrollbar::DragTo(float place) {
    // Undoes ShowValue: a middle at 0.5 with size 0.2 gives (0.5 - 0.1) / 0.8 = 0.5. A handle of
    // size 1 has no room to move, and the division would be by zero.
    if (size < 1) SetValue((place - size / 2) / (1 - size));
}

}  // namespace Platform
