/*
 * Supplies what the concrete groups share: which children take part, where content starts, and how
 * a child is put there. Starts are measured from the left or from the top.
 */
#include "platform/ui/layout/layout_group.h"

namespace Platform {

std::vector<Ref<RectTransform>> LayoutGroup::Members() const {
    std::vector<Ref<RectTransform>> members;
    const Ref<SceneObject> node = Node();
    for (const Ref<SceneObject>& child : node->ChildrenInPlace()) {
        if (!child->IsActiveSelf()) continue;
        const auto element = child->GetComponent<LayoutElement>();
        if (element && element->IsEnabled() && element->IgnoresLayout()) continue;
        if (auto rect = child->GetComponent<RectTransform>()) members.push_back(std::move(rect));
    }
    return members;
}

float LayoutGroup::Room(Axis axis) const { return GetRectTransform()->Size()[axis] - PaddingAlong(axis); }

float LayoutGroup::StartOf(Axis axis, float length) const {
    const float leading = axis == kHorizontal ? padding.x : padding.w;
    // With a room of 200, a length of 150 and a share of 0.5, content begins 25 past the leading
    // padding.
    return leading + (Room(axis) - length) * LeadingShare(childAlignment)[axis];
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float length) {
    if (child.IsDestroyed()) return;
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeAlong(axis, length);
    Vec2 position = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // Heights count upwards, hence the signs: start 10, length 40 and pivot 0.5 give -30.
    position[axis] = axis == kHorizontal ? start + length * pivot : -start - length * (1 - pivot);
    child.SetAnchoredPosition(position);
}

}  // namespace Platform
