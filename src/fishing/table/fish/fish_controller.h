#pragma once

#include <memory>
#include <vector>

#include "fishing/table/fish/die_reason.h"
#include "fishing/table/fish/fish_adapter.h"
#include "fishing/table/fish/fish_anchor.h"
#include "fishing/table/paths/fish_type.h"
#include "fishing/table/paths/path.h"
#include "platform/scene/ancestor_offset.h"
#include "platform/tween/tween.h"

namespace Fish {

/// Moves its object along a path on the server's clock, so that every client shows the fish at the same place.
///
/// `enterTime` counts seconds from the server's start. `frozenTime` and `unfrozenTime` are server seconds since 1970.
///
/// It triggers "INNER_FISH_IN_SCREEN" and "INNER_FISH_OUT_SCREEN" with [fishId, fishResId], and past the end of the
/// path "INNER_FISH_DIE" with [fishId, EXIT] in every frame until it is stopped. A listener may destroy the fish.
class FishController : public Component {
public:
    /// Begins a life. A `frozenTime` other than 0 holds the fish where it was then. Throws for an unknown kind or path.
    void Init(int32_t fishResId, int32_t fishId, int32_t pathId, double enterTime, double frozenTime,
              bool isSingleMode);

    void Freeze() { isMoving = false; }
    /// Goes on from where it was at `frozenTime`.
    void Unfreeze(double frozenTime, double unfrozenTime);
    /// The motion of a `DieReason`. The direction is that of the blow, in design space.
    void Die(int32_t reason, float dirx, float diry);

    /// Places the fish for this instant. False, with the fish untouched, once the path has ended.
    bool CalcTransform();

    /// The first anchor on the screen, or else the last, in view units through `Position::ConvertPtView`.
    Vec2 GetAnchor() const;
    /// Where that will be in so many seconds; beyond the end of the path, its last vertex.
    Vec2 CalcNextPosition(float time) const;

    void SetLockMark(bool isAnim);
    void ClearLockMark() { OnEachAnchor(&FishAnchor::ClearLockMark); }
    void SetMatchMark() { OnEachAnchor(&FishAnchor::SetMatchMark); }
    void ClearMatchMark() { OnEachAnchor(&FishAnchor::ClearMatchMark); }
    void SetTargetMark() { OnEachAnchor(&FishAnchor::SetTargetMark); }
    void ClearTargetMark() { OnEachAnchor(&FishAnchor::ClearTargetMark); }

    void OnUpdate() override;

    Ref<FishAdapter> fishAdapt;
    std::vector<Ref<FishAnchor>> anchors;      ///< At least one, the best first.
    std::vector<Ref<SceneObject>> edgePoints;  ///< On the outline, for the screen test.
    bool isPerspective = false;                ///< The perspective camera draws it.

    bool isInScreen = false;
    bool isMoving = false;
    bool isSingleMode = false;
    int32_t fishResId = 0;
    int32_t fishId = 0;
    int32_t fishType = 0;
    FishType::MoveType moveType = FishType::MoveType::TurnAndRotate;
    Ref<SceneObject> cachedTrans;
    std::shared_ptr<const Path> wave;

    double fishEnterTime = 0;
    int64_t beginMovingTick = 0;  ///< The local tick at which the path clock reads 0.
    int64_t beginFastTick = 0;    ///< Since when it flees; 0 while it does not.
    Vec2 ptHead{0};               ///< Where it was placed last, and before that.
    Vec2 ptTail{0};
    float prevRotation = 0;

private:
    void SetPathClock(double frozenTime);
    float PathClock(int64_t now) const;
    bool PlaceAt(int64_t tick);
    void Turn(float from, float to, float share);
    bool IsAnyEdgeInScreen();
    void Slide(Vec2 offset, float seconds, Platform::Ease ease);
    void OnEachAnchor(void (FishAnchor::*operation)());

    size_t step = 0;  ///< The vertex passed last, from which the next search starts.
    /// Where each edge point lies on the fish, kept while the fish's own parts stay as they are.
    std::vector<Platform::AncestorOffset> edgeOffsets;
    Ref<Platform::Tween> slide;
};

}  // namespace Fish
