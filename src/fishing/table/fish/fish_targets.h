#pragma once

#include <span>
#include <vector>

#include "fishing/table/fish/fish_node.h"

namespace Fish {

/// Tests many bullets against many fish. It gives what asking each fish would, but asks only those near the point.
///
///     targets.Gather(fishes);    // each frame, once they have moved
///     for (const auto& fish : targets.Hits(bullet)) fish->OnBulletHit();
class FishTargets {
public:
    /// Notes where the fish are now. They may die or be destroyed afterwards, but not move.
    void Gather(std::span<const Ref<FishNode>> fishes);

    /// In the order gathered. The result lasts until the next call.
    std::span<const Ref<FishNode>> Hits(Vec2 ptWorld);

private:
    /// Outside it, one of the fish's colliders is sure to miss.
    struct Circle {
        Vec2 center;
        float sqrRadius;
        uint32_t fish;
    };

    std::vector<Ref<FishNode>> gathered;
    std::vector<Circle> circles;
    std::vector<Ref<FishNode>> hits;
};

}  // namespace Fish
