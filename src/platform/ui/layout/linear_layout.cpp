/*
 * Lines children up along one direction and fits them to the room across it. Measuring and
 * arranging both start from `WishesOf` and `Total`, so what the group asks for agrees with how it
 * shares out its room.
 */
#include "platform/ui/layout/linear_layout.h"

namespace Platform {

std::vector<LayoutSizes> LinearLayout::WishesOf(const std::vector<Ref<RectTransform>>& members, Axis axis) const {
    std::vector<LayoutSizes> wishes;
    for (const Ref<RectTransform>& member : members) {
        // Once `Place` has pinned both anchors to one point, the size delta is the size itself.
        const float own = member->SizeDelta()[axis];
        LayoutSizes wish = Controls(axis) ? Layout::Measure(member, axis) : LayoutSizes{own, own, 0};
        if (Expands(axis)) wish.flexible = std::max(wish.flexible, 1.0f);
        wishes.push_back(wish);
    }
    return wishes;
}

/// Without the padding.
LayoutSizes LinearLayout::Total(const std::vector<LayoutSizes>& wishes, Axis axis) const {
    const bool isAlong = axis == direction;
    const auto combine = [&](float& total, float one) { total = isAlong ? total + one : std::max(total, one); };
    // The test for empty keeps the unsigned `size() - 1` from wrapping round.
    const float gaps = isAlong && !wishes.empty() ? spacing * static_cast<float>(wishes.size() - 1) : 0;
    LayoutSizes total{gaps, gaps, 0};
    for (const LayoutSizes& wish : wishes) {
        combine(total.min, wish.min);
        combine(total.preferred, wish.preferred);
        combine(total.flexible, wish.flexible);
    }
    return total;
}

LayoutSizes LinearLayout::Measure(Axis axis) {
    const LayoutSizes total = Total(WishesOf(Members(), axis), axis);
    return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis), total.flexible};
}

void LinearLayout::ArrangeChildren(Axis axis) {
    const std::vector<Ref<RectTransform>> members = Members();
    const std::vector<LayoutSizes> wishes = WishesOf(members, axis);
    const LayoutSizes total = Total(wishes, axis);
    const float room = Room(axis);
    const auto placeInCell = [&](size_t i, float start, float cell) {
        // A child whose size is not controlled keeps it and is aligned within its cell.
        const float length = Controls(axis) ? cell : wishes[i].preferred;
        Place(*members[i], axis, start + (cell - length) * LeadingShare(ChildAlignment())[axis], length);
    };

    if (axis != direction) {
        for (size_t i = 0; i < members.size(); ++i) {
            // In a room of 100, a child with minimum 20 and preferred 60 gets 60, or 100 if it is
            // flexible.
            const float cell = Clamp(room, wishes[i].min, wishes[i].flexible > 0 ? room : wishes[i].preferred);
            placeInCell(i, StartOf(axis, cell), cell);
        }
        return;
    }

    const float spare = std::max(room - total.preferred, 0.0f);
    const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;
    // Two children of minimum 20 and preferred 60 with a spacing of 10 total 50 and 130. A room of
    // 90 grants half the difference, so each gets 40.
    const float granted = InverseLerp(total.min, total.preferred, room);
    // Flexible children use up the spare room, which leaves nothing to align.
    float start = StartOf(axis, total.flexible > 0 ? room : room - spare);
    for (size_t i = 0; i < members.size(); ++i) {
        const float cell = Lerp(wishes[i].min, wishes[i].preferred, granted) + wishes[i].flexible * sparePerWeight;
        placeInCell(i, start, cell);
        start += cell + spacing;
    }
}

}  // namespace Platform
