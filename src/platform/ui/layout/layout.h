#pragma once

#include "platform/ui/rect_transform.h"

namespace Platform {

/// The room something asks for along one axis. A negative number leaves that wish to others.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  ///< Its weight when spare room is shared out.
};

/// A component that asks for room: a label, an image, a layout group, a layout element.
class LayoutSource {
public:
    /// Widths are settled before heights, so a height may depend on the rectangle's width.
    virtual LayoutSizes Measure(Axis axis) = 0;
    /// Of the sources on one object, the highest priority has its way, and among equals the largest wish.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

/// A component that sets the size of its own rectangle, or places its children.
class LayoutController {
public:
    virtual void ArrangeSelf(Axis) {}
    virtual void ArrangeChildren(Axis) {}

protected:
    ~LayoutController() = default;
};

namespace Layout {

/// What the enabled sources on the object ask for together. Nothing is negative, and `preferred` is at least `min`.
LayoutSizes Measure(const Ref<RectTransform>& rect, Axis axis);

/// Has the layout that the rectangle is part of rebuilt before the next drawing.
void MarkDirty(const Ref<RectTransform>& rect);

/// Lays out the rectangle and all that is active below it, inside this call.
void RebuildNow(const Ref<RectTransform>& rect);

/// Rebuilds every layout that is marked. `Canvas::UpdateAll` calls it.
void RebuildMarked();

}  // namespace Layout
}  // namespace Platform
