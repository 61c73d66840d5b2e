#pragma once

#include "platform/scene/scene_object.h"

namespace Fish {

/// Sits between a fish's mover and its artwork, and keeps the artwork upright while the fish heads to the right.
class FishAdapter : public Platform::Component {
public:
    void Setup();

    /// The local angles and scale for heading right.
    Platform::Vec3 angles{0};
    Platform::Vec3 scales{1};
};

}  // namespace Fish
