#pragma once

#include "fishing/vocabulary.h"

namespace Fish {

/// Sits between a fish's mover and its artwork, and keeps the artwork upright while the fish heads to the right.
class FishAdapter : public Component {
public:
    void Setup();

    /// The local angles and scale for heading right.
    Vec3 angles{0};
    Vec3 scales{1};
};

}  // namespace Fish
