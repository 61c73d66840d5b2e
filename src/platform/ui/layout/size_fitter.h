#pragma once

#include "platform/ui/layout/layout_element.h"

namespace Platform {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Gives its rectangle the size that the label, image or layout group on its object asks for.
class SizeFitter : public LayoutComponent, public LayoutController {
public:
    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value) { Change(horizontalFit, value); }
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value) { Change(verticalFit, value); }

    void ArrangeSelf(Axis axis) override;

private:
    friend void DescribeLayouts();

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace Platform
