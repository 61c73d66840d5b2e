#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace NS_SLOTS {

/// What changes about an element in one language.
struct LocalizeObject {
    std::string lang = "EN";
    bool enableAnchoredPosition = false;
    Platform::Vec3 anchoredPosition{0, 0, 0};
    bool enableScale = false;
    Platform::Vec3 scale{1, 1, 1};
    bool SetNativeSize = false;
};

/// Applies the entries for the fishing game's language to its rectangle, once, at the start.
class UILocalizeCoordinate : public Platform::Component {
public:
    void OnStart() override;

    std::vector<LocalizeObject> localizeList;
};

}  // namespace NS_SLOTS
