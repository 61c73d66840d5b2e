/*
 * Carries a fish through a life that a pooled instance may repeat. `Init` stores the ids and
 * starts the controller before the view, the hit tests answer while the fish is alive and on
 * screen, and `Die` leads to `DelayRestore`, which gives the instance back. `handle` is the loan
 * from the pool, and a change in it tells a waiting `Die` that this life is already over. `Init`
 * and `Die` both run code that may destroy the fish, so they hold a reference to it and check
 * before going on.
 */
#include "fishing/table/fish/fish_node.h"

#include "fishing/shell/event_center.h"
#include "fishing/shell/hotupdate/hot_update_behaviour.h"
#include "fishing/table/actions/action_manager.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;

namespace {

/// Long enough for any death motion.
constexpr float kReleaseDelay = 3;

}  // namespace

void FishNode::Init(std::shared_ptr<FishWave> newWave, int32_t resId, int32_t id, int32_t pathId, double enterTime,
                    double frozenTime, bool isSingleMode, Ref<SpawnHandle> spawnHandle) {
    CancelCalls();
    fishResId = resId;
    fishId = id;
    wave = std::move(newWave);
    handle = std::move(spawnHandle);

    // A listener that hears of the fish coming into view may end its life, or destroy it.
    isAlive = true;
    const Ref<FishNode> keptAlive = this;
    if (controller) controller->Init(resId, id, pathId, enterTime, frozenTime, isSingleMode);
    if (IsDestroyed()) return;

    if (fishView) fishView->Init(wave, resId, id, enterTime, frozenTime, pathId);
    // The first `Init` of a listed kind finds the view as the template left it and records it;
    // later ones put that record back. Nothing may alter the view before this first capture, or
    // the change would return with each life.
    if (fishView && handle && std::ranges::count(SpwanFishList, resId) > 0) {
        if (initInfo) {
            ResetView(*initInfo);
        } else {
            initInfo = CaptureView();
        }
    }
}

// Needs a `fishView`. A part that the view lacks keeps the defaults of `InitInfo`, such as a scale
// of 1.
FishNode::InitInfo FishNode::CaptureView() const {
    InitInfo info;
    if (const Ref<SceneObject>& bone = fishView->bone) {
        info.Scale = bone->LocalScale();
        info.BoneRenderer = bone->GetComponent<SpriteRenderer>();
    }
    if (const Ref<Animator>& shadow = fishView->animatorShadow) {
        info.ShadowScale = shadow->Node()->LocalScale();
        info.ShadowRenderer = shadow->GetComponent<SpriteRenderer>();
        if (info.ShadowRenderer) info.ShadowAlpha = info.ShadowRenderer->color.a;
    }
    return info;
}

// Only the scales and the shadow's alpha come from the capture. Speeds, turn and colours get fixed
// values, so the artwork of a listed kind is taken to be untinted and its shadow black.
void FishNode::ResetView(const InitInfo& pristine) {
    if (fishView->animatorBone) fishView->animatorBone->speed = 1;
    if (fishView->bone) fishView->bone->SetLocalScale(pristine.Scale);
    if (const Ref<Animator>& shadow = fishView->animatorShadow) {
        shadow->speed = 1;
        shadow->Node()->SetLocalScale(pristine.ShadowScale);
    }

    const Ref<SceneObject> view = fishView->Node();
    view->SetLocalScale(Vec3(1));
    view->SetLocalEulerAngles(Vec3(0));
    SceneObjectExtension::StopAllActions(view);
    view->SetActive(true);

    if (pristine.BoneRenderer) pristine.BoneRenderer->color = Color::White();
    if (pristine.ShadowRenderer) pristine.ShadowRenderer->color = Color::Black().WithAlpha(pristine.ShadowAlpha);
}

void FishNode::Die(int32_t reason, int32_t seatId, const Value& items, float dirx, float diry) {
    ClearLockMark();
    ClearMatchMark();
    ClearTargetMark();
    // From here `CanBeHit` is false, so bullets pass through the fish while its death motion
    // plays.
    isAlive = false;
    Forward(&FishController::Die, reason, dirx, diry);

    // A listener may drop its handle to the fish, destroy it, or release it through another `Die`.
    const Ref<FishNode> keptAlive = this;
    // Kept to compare with after the trigger: a nested `Die` for `EXIT` empties `handle`, and a
    // new `Init` replaces it.
    const Ref<SpawnHandle> loan = handle;
    EventCenter::Trigger(Events::EVT_FISH_NODE_DESTROY, {fishId, reason, seatId, items});
    if (IsDestroyed() || handle != loan) return;

    if (reason == DieReason::EXIT) {
        DelayRestore();
    } else {
        // If `Die` runs twice in one life, both releases are scheduled, and the first to run
        // cancels the other.
        CallAfter(kReleaseDelay, {this, &FishNode::DelayRestore});
    }
}

void FishNode::DelayRestore() {
    // One that is still pending would hit the instance's next life.
    CancelCalls();
    // Emptied before the pool gets the loan back, so that this life can't return it a second time.
    const Ref<SpawnHandle> loan = std::exchange(handle, nullptr);
    if (!loan) {
        Destroy(Node());
    } else if (DiscardSpawnHandle) {
        loan->Discard();
    } else {
        // The hosted behaviour serves one life only, so it is taken off before the instance waits
        // in the pool.
        if (fishView) Destroy(fishView->GetComponent<HotUpdateBehaviour>());
        loan->Restore();
    }
}

void FishNode::OnBulletHit() { EventCenter::Trigger(Events::EVT_FISH_NODE_BULLET_HIT, {fishId}); }

bool FishNode::CheckCollision(Vec2 ptView) const {
    return CanBeHit() && std::ranges::any_of(colliders, [ptView](const Ref<FishCollider>& collider) {
               return collider && collider->CheckCollision({ptView, 0});
           });
}

bool FishNode::CheckCollision(Vec2 ptA, Vec2 ptB, float width) const {
    return CanBeHit() && std::ranges::any_of(colliders, [=](const Ref<FishCollider>& collider) {
               return collider && collider->CheckCollision(ptA, ptB, width);
           });
}

bool FishNode::CheckInRange(Vec2 ptWorld, float radiusSquared) const {
    // Compares squares and ignores depth. With `radiusSquared` 25, a fish 3 across and 4 up gives
    // 25 < 25, so one exactly on the rim is out.
    return CanBeHit() && SquaredLength(Vec2(Node()->Position()) - ptWorld) < radiusSquared;
}

// A fish without a wave has no track name to exempt it, so it freezes.
bool FishNode::FreezesWithTable() const { return !wave || !Contains(wave->trackName, "unfreeze"); }

void FishNode::Freeze() {
    if (FreezesWithTable()) StopMove();
}

void FishNode::Unfreeze(double frozenTime, double unfrozenTime) {
    if (FreezesWithTable()) ContinueMove(frozenTime, unfrozenTime);
}

void FishNode::ContinueMove(double frozenTime, double unfrozenTime) {
    Node()->SetActive(true);
    Forward(&FishController::Unfreeze, frozenTime, unfrozenTime);
}

void FishNode::SetZ(float z) {
    if (fishView) fishView->Node()->SetLocalPosition({0, 0, z});
}

// The captured renderers are references too, so `initInfo` has to go along with the handle.
void FishNode::DropReferences() {
    handle = nullptr;
    initInfo.reset();
    Component::DropReferences();
}

}  // namespace Fish
