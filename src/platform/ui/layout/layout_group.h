#pragma once

#include <vector>

#include "platform/ui/alignment.h"
#include "platform/ui/layout/layout_element.h"

namespace Platform {

/// Places the active children of its object, which it anchors to its top left corner.
class LayoutGroup : public LayoutComponent, public LayoutSource, public LayoutController {
public:
    /// Left, bottom, right, top.
    Vec4 Padding() const { return padding; }
    void SetPadding(Vec4 value) { Change(padding, value); }
    Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment value) { Change(childAlignment, value); }

protected:
    std::vector<Ref<RectTransform>> Members() const;

    /// Both sides together.
    float PaddingAlong(Axis axis) const { return padding[axis] + padding[axis + 2]; }
    /// The length inside the padding.
    float Room(Axis axis) const;
    /// Where content of this length begins, from the left or from the top.
    float StartOf(Axis axis, float length) const;
    static void Place(RectTransform& child, Axis axis, float start, float length);

private:
    friend void DescribeLayouts();

    Vec4 padding{0, 0, 0, 0};
    Alignment childAlignment = Alignment::TopLeft;
};

}  // namespace Platform
