/*
 * Finds the rect transform at the first request and keeps it until the references are dropped.
 */
#include "platform/ui/ui_component.h"

namespace Platform {

const Ref<RectTransform>& UiComponent::GetRectTransform() const {
    if (!rectTransform) rectTransform = RectTransform::Of(Node());
    return rectTransform;
}

void UiComponent::DropReferences() {
    rectTransform = nullptr;
    Component::DropReferences();
}

}  // namespace Platform
