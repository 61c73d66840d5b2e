#pragma once

#include "platform/ui/layout/layout_group.h"

namespace Platform {

/// Lines its children up. Each gets its minimum, then its preferred size as far as the room goes, and then a share of
/// what is left by its flexible size.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }

    /// The group sets that size of each child by the child's wishes. Otherwise a child keeps the size it has.
    bool ControlsWidth() const { return controlWidth; }
    void SetControlWidth(bool value) { Change(controlWidth, value); }
    bool ControlsHeight() const { return controlHeight; }
    void SetControlHeight(bool value) { Change(controlHeight, value); }

    /// Every child counts as flexible, so that together they take all the room.
    bool ExpandsWidth() const { return expandWidth; }
    void SetExpandWidth(bool value) { Change(expandWidth, value); }
    bool ExpandsHeight() const { return expandHeight; }
    void SetExpandHeight(bool value) { Change(expandHeight, value); }

    LayoutSizes Measure(Axis axis) override;
    void ArrangeChildren(Axis axis) override;

protected:
    explicit LinearLayout(Axis direction) : direction(direction) {}

private:
    friend void DescribeLayouts();

    bool Controls(Axis axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
    bool Expands(Axis axis) const { return axis == kHorizontal ? expandWidth : expandHeight; }
    std::vector<LayoutSizes> WishesOf(const std::vector<Ref<RectTransform>>& members, Axis axis) const;
    LayoutSizes Total(const std::vector<LayoutSizes>& wishes, Axis axis) const;

    Axis direction;
    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    bool expandWidth = false;
    bool expandHeight = false;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(kHorizontal) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(kVertical) {}
};

}  // namespace Platform
