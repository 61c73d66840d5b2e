#pragma once

#include "platform/ui/layout/layout.h"
#include "platform/ui/ui_component.h"

namespace Platform {

/// A component whose coming, going and settings bear on the layout around its object.
class LayoutComponent : public UiComponent {
protected:
    /// An override calls these.
    void OnEnable() override { OnSettingChanged(); }
    void OnDisable() override { OnSettingChanged(); }
    void OnSettingChanged() override;
};

/// Overrules what the other components of its object ask for. A negative number leaves that wish to them.
class LayoutElement : public LayoutComponent, public LayoutSource {
public:
    Vec2 MinSize() const { return minSize; }
    void SetMinSize(Vec2 value) { Change(minSize, value); }
    Vec2 PreferredSize() const { return preferredSize; }
    void SetPreferredSize(Vec2 value) { Change(preferredSize, value); }
    Vec2 FlexibleSize() const { return flexibleSize; }
    void SetFlexibleSize(Vec2 value) { Change(flexibleSize, value); }

    /// The layout group above neither places the object nor leaves room for it.
    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { Change(ignoreLayout, value); }

    LayoutSizes Measure(Axis axis) override { return {minSize[axis], preferredSize[axis], flexibleSize[axis]}; }
    int LayoutPriority() const override { return 1; }

private:
    friend void DescribeLayouts();

    Vec2 minSize{-1, -1};
    Vec2 preferredSize{-1, -1};
    Vec2 flexibleSize{-1, -1};
    bool ignoreLayout = false;
};

}  // namespace Platform
