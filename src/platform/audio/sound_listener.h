#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// 3D sound events are heard from its object; without one, from the origin. Of several, the last enabled counts.
class SoundListener : public Component {
public:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;
};

}  // namespace Platform
