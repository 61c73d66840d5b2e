/*
 * Marks the object's rectangle for a new layout, unless the component is destroyed.
 */
#include "platform/ui/layout/layout_element.h"

namespace Platform {

void LayoutComponent::OnSettingChanged() {
    if (!IsDestroyed()) Layout::MarkDirty(GetComponent<RectTransform>());
}

}  // namespace Platform
