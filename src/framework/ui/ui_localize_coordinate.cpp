/*
 * Adjusts an element's position, scale and size at the start, using the entries whose language
 * matches the configured one.
 */
#include "framework/ui/ui_localize_coordinate.h"

#include "framework/ports.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace NS_SLOTS {

using namespace Platform;

void UILocalizeCoordinate::OnStart() {
    const auto rect = GetComponent<RectTransform>();
    if (!rect) return;
    const std::string language = VelKit::FrameworkPorts::Get().config.fishingLanguage();
    const auto image = GetComponent<Image>();
    // The loop doesn't stop at a match, so several entries for one language all apply, and the
    // last one wins where they set the same property.
    for (const LocalizeObject& entry : localizeList) {
        if (entry.lang != language) continue;
        if (entry.enableAnchoredPosition) rect->SetAnchoredPosition3D(entry.anchoredPosition);
        if (entry.enableScale) Node()->SetLocalScale(entry.scale);
        if (entry.SetNativeSize && image) image->SetNativeSize();
    }
}

}  // namespace NS_SLOTS
