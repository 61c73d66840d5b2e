#pragma once

#include <optional>

#include "fishing/table/fish/fish_collider.h"
#include "fishing/table/fish/fish_controller.h"
#include "fishing/table/fish/fish_view.h"
#include "platform/packages/services/spawner.h"
#include "platform/render/sprite_renderer.h"

namespace Fish {

/// The root of a fish, and what the rules talk to. It lives from `Init` to `Die`, and then goes back to its pool or
/// destroys itself. Times are as `FishController` takes them. What needs the controller does nothing without one.
class FishNode : public Component {
public:
    /// The view as it came from its template.
    struct InitInfo {
        Vec3 Scale{1};
        Vec3 ShadowScale{1};
        float ShadowAlpha = 0;
        Ref<Platform::SpriteRenderer> BoneRenderer;
        Ref<Platform::SpriteRenderer> ShadowRenderer;
    };

    /// The kinds whose views are reset when they come from the pool again. The rules know it by this spelling.
    static inline std::vector<int32_t> SpwanFishList{1101, 1102, 1103, 1104, 1106, 1107, 1108,
                                                     1109, 1110, 1111, 1112, 1113, 1114, 1302};

    /// `spawnHandle` is empty for a fish that came from no pool.
    void Init(std::shared_ptr<FishWave> wave, int32_t fishResId, int32_t fishId, int32_t pathId, double enterTime,
              double frozenTime, bool isSingleMode, Ref<Platform::SpawnHandle> spawnHandle);

    /// Starts the motion of the `DieReason` and triggers "EVT_FISH_NODE_DESTROY" with [fishId, reason, seatId, items].
    /// The fish is released at once for `EXIT`, and otherwise after 3 seconds.
    void Die(int32_t reason, int32_t seatId, const Value& items, float dirx, float diry);

    /// Triggers "EVT_FISH_NODE_BULLET_HIT" with [fishId].
    void OnBulletHit();

    bool CanBeHit() const { return isAlive && controller && controller.Get()->isInScreen; }
    /// These three take world points. For many points at once there is `FishTargets`.
    bool CheckCollision(Vec2 ptView) const;
    bool CheckCollision(Vec2 ptA, Vec2 ptB, float width) const;
    bool CheckInRange(Vec2 ptWorld, float radiusSquared) const;

    Vec2 GetAnchor() const { return controller ? controller->GetAnchor() : Vec2(0); }
    Vec2 CalcNextPosition(float time) const { return controller ? controller->CalcNextPosition(time) : Vec2(0); }

    void SetLockMark(bool isAnim) { Forward(&FishController::SetLockMark, isAnim); }
    void ClearLockMark() { Forward(&FishController::ClearLockMark); }
    void SetMatchMark() { Forward(&FishController::SetMatchMark); }
    void ClearMatchMark() { Forward(&FishController::ClearMatchMark); }
    void SetTargetMark() { Forward(&FishController::SetTargetMark); }
    void ClearTargetMark() { Forward(&FishController::ClearTargetMark); }

    /// The same as the two below, unless its track does not freeze.
    void Freeze();
    void Unfreeze(double frozenTime, double unfrozenTime);
    void StopMove() { Forward(&FishController::Freeze); }
    void ContinueMove(double frozenTime, double unfrozenTime);

    /// Puts the view at that depth below its parent.
    void SetZ(float z);

    Ref<FishController> controller;
    Ref<FishView> fishView;
    std::vector<Ref<FishCollider>> colliders;
    bool isAlive = false;
    bool DiscardSpawnHandle = false;  ///< On release the instance is destroyed, not kept in the pool.

    int32_t fishResId = 0;
    int32_t fishId = 0;
    float zDepth = 0;
    std::shared_ptr<FishWave> wave;
    std::optional<InitInfo> initInfo;

protected:
    void DropReferences() override;

private:
    template <class... Arguments>
    void Forward(void (FishController::*operation)(Arguments...), Arguments... arguments) {
        if (controller) (controller.Get()->*operation)(arguments...);
    }

    bool FreezesWithTable() const;
    InitInfo CaptureView() const;
    void ResetView(const InitInfo& pristine);
    void DelayRestore();

    Ref<Platform::SpawnHandle> handle;
};

}  // namespace Fish
