/*
 * Narrows a point test to the fish nearby: `Gather` turns the colliders of fish that can be hit
 * into circles, and `Hits` runs the exact test only where a circle holds the point.
 */
#include "fishing/table/fish/fish_targets.h"

namespace Fish {

void FishTargets::Gather(std::span<const Ref<FishNode>> fishes) {
    gathered.assign(fishes.begin(), fishes.end());
    circles.clear();
    for (uint32_t index = 0; index < gathered.size(); ++index) {
        if (!gathered[index] || !gathered[index]->CanBeHit()) continue;
        for (const Ref<FishCollider>& collider : gathered[index]->colliders) {
            if (collider) circles.push_back({collider->cachedTrans->Position(), collider->SqrReach(), index});
        }
    }
}

std::span<const Ref<FishNode>> FishTargets::Hits(Vec2 ptWorld) {
    hits.clear();
    for (const Circle& circle : circles) {
        if (Platform::SquaredLength(circle.center - ptWorld) > circle.sqrRadius) [[likely]]
            continue;
        const Ref<FishNode>& fish = gathered[circle.fish];
        // The circles of one gathered fish are adjacent, so comparing with the last hit is enough
        // to list it once.
        const bool isListed = !hits.empty() && hits.back() == fish;
        if (!isListed && fish->CheckCollision(ptWorld)) hits.push_back(fish);
    }
    return hits;
}

}  // namespace Fish
