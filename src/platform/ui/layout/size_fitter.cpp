/*
 * Sets its rectangle, axis by axis, to the minimum or preferred size measured from the sources on
 * its own object.
 */
#include "platform/ui/layout/size_fitter.h"

namespace Platform {

void SizeFitter::ArrangeSelf(Axis axis) {
    const FitMode fit = axis == kHorizontal ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    const LayoutSizes sizes = Layout::Measure(GetRectTransform(), axis);
    GetRectTransform()->SetSizeAlong(axis, fit == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace Platform
