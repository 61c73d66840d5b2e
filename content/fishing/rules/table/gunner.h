#pragma once

#include "fishing/table/touch/touch_listener.h"
#include "table/bullets.h"
#include "table/seats.h"

namespace HotGame {

/// The player's hands: a touch aims and fires for as long as it lasts, and buttons change the weapon and use skills.
class Gunner : public Behaviour {
public:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool OnPress(Vec2 point);
    void OnMove(Vec2 point) { aim = point; }
    void OnRelease(Vec2) { isPressing = false; }
    void Fire();
    void ChangeWeapon(int32_t steps);
    void ToggleLock();
    /// While the lock is on, keeps the mark on a living fish on the screen.
    void KeepQuarry();
    void SetQuarry(const Ref<FishNode>& fish, bool closesIn);
    void OnFishGone(Args args);
    void OnSeated();

    Ref<Seats> seats;
    std::shared_ptr<TouchListener> touches;
    Vec2 aim{0};  ///< In UI units.
    bool isPressing = false;
    bool isShotOwed = false;  ///< A tap fires even when it ends before the cannon is ready.
    double readyAt = 0;
    int32_t weaponId = 3;
    bool isLockOn = false;
    Ref<FishNode> quarry;
};

}  // namespace HotGame
