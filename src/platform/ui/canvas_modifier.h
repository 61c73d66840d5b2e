#pragma once

#include "platform/ui/ui_component.h"

namespace Platform {

/// A component that changes how the graphics below it are drawn or hit: a group, a mask, a raycaster.
class CanvasModifier : public UiComponent {
protected:
    /// An override calls these.
    void OnEnable() override { OnSettingChanged(); }
    void OnDisable() override { OnSettingChanged(); }
    void OnSettingChanged() override;
};

}  // namespace Platform
