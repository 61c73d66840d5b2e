#pragma once

#include "fishing/table/objects/bullet_node.h"
#include "fishing/table/objects/id_allocator.h"
#include "table/shoal.h"

namespace HotGame {

/// Every player's bullets. One bounces off the table's edges until it meets a fish, and then opens into a net. Only
/// the own hits are reported; the server decides what they catch.
class Bullets : public Behaviour {
public:
    /// Fires the own cannon at the point, in UI units, unless too many bullets are in flight. With a `quarry`, the
    /// bullet follows that fish and passes over all others.
    void Fire(int32_t weaponId, Vec2 target, const Ref<FishNode>& quarry);
    void Clear();

    void OnStart() override;
    /// Late, so that the fish have moved.
    void OnLateUpdate() override;

private:
    Ref<BulletNode> Launch(int32_t seatId, int32_t bulletId, int32_t weaponId, Vec2 target);
    /// Moves it through this frame. False once it has hit.
    bool Fly(BulletNode& bullet, FishTargets& targets);
    void Hit(const BulletNode& bullet, FishNode& fish);
    void Retire(const BulletNode& bullet);
    void OnFireResponse(const FireResponse& response);
    void OnFireBroadcast(const FireBroadcast& shot);

    Ref<Shoal> shoal;
    std::vector<Ref<BulletNode>> flying;
    IDAllocator ownIds{1, 40};
};

}  // namespace HotGame
