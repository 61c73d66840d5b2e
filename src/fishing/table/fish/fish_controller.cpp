/*
 * Places a fish on its path from a clock instead of adding up movements, so a late or skipped
 * frame does not shift it. Init looks up the kind and the path and sets the clock; each update
 * then turns the present tick into path seconds, finds the step of the path, and sets position,
 * heading and screen state. Freezing stops the updates, and unfreezing sets the clock again. Dying
 * either speeds up the clock or stops the updates and hands the object to a tween. Events can lead
 * to the fish's destruction, so they are triggered last.
 */
#include "fishing/table/fish/fish_controller.h"

#include "fishing/config/fishes.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/utils.h"
#include "fishing/table/space/game_view.h"
#include "fishing/table/space/position.h"
#include "platform/core/numbers.h"
#include "platform/tween/tweens.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr int32_t kFirstLargeFish = 1200;
constexpr int32_t kSmallFishThatDiesInPlace = 1115;
/// Fish of this type of "ct_fish" keep the side that they entered with.
constexpr int32_t kNeverFlippedType = 1;
// Path milliseconds that pass in each real one while a small fish flees.
constexpr int64_t kFleeingPace = 4;
constexpr float kFleeingDistance = 16;

/// How far `time` lies from vertex `index` towards the next. Not clamped.
float ShareOfStep(const Path& route, size_t index, float time) {
    // Needs a vertex after index. Between times 2 and 4, time 3 gives 0.5. Two vertices with the
    // same time give 0 instead of a division by zero.
    const float span = route.times[index + 1] - route.times[index];
    return span > 0 ? (time - route.times[index]) / span : 0;
}

Vec2 PointOfStep(const Path& route, size_t index, float share) {
    return Lerp(Vec2(route.path[index]), Vec2(route.path[index + 1]), share);
}

/// The last vertex that is reached at `time`, or else the first. The search starts from a guess.
size_t VertexPassed(const Path& route, float time, size_t guess) {
    const std::vector<float>& times = route.times;
    // The guess only saves steps. One that lies beyond this path or ahead of the time, as may
    // remain from an earlier life, sends the search back to 0. With times 0, 1, 3, 6, a time of
    // 3.5 and a guess of 1, the loop stops at 2.
    size_t index = guess < times.size() && times[guess] <= time ? guess : 0;
    while (index + 1 < times.size() && times[index + 1] <= time) ++index;
    return index;
}

// Meant for differences of ticks, not for ticks themselves: a float no longer holds every whole
// number above 16,777,216.
float ToSeconds(int64_t milliseconds) { return static_cast<float>(milliseconds) / 1000; }

/// All fish of a frame are placed for one instant, so that a shoal keeps its shape.
int64_t FrameTick() {
    static int64_t frame = -1;
    static int64_t tick = 0;
    // The exchange stores the present frame and returns the one before, so the clock is read only
    // on the first call in a frame.
    if (const int64_t present = Clock::FrameCount(); std::exchange(frame, present) != present) tick = Utils::Tick();
    return tick;
}

}  // namespace

void FishController::Init(int32_t resId, int32_t id, int32_t pathId, double enterTime, double frozenTime,
                          bool singleMode) {
    const auto record = Config::GetFish(resId);
    auto route = Path::Get(pathId);
    // Both lookups are checked before any member changes, so a failed Init leaves the fish as it
    // was.
    if (!record) throw KeyError("There is no kind of fish {}", resId);
    if (!route) throw KeyError("There is no path {}", pathId);

    cachedTrans = Node();
    fishResId = resId;
    fishId = id;
    fishType = record->fishType;
    moveType = FishType::GetMoveType(resId);
    wave = std::move(route);
    isSingleMode = singleMode;

    // Nothing of an earlier life in the pool carries over.
    if (slide) slide->Kill();
    beginFastTick = 0;
    isInScreen = false;

    // SetPathClock reads fishEnterTime, so this comes first.
    fishEnterTime = enterTime;
    SetPathClock(frozenTime);
    ptTail = wave->path[0];
    // Head and tail start apart, along the first step. If the path has already ended,
    // CalcTransform leaves them so, and Die still finds a direction in them.
    ptHead = PointOfStep(*wave, 0, 0.01f);
    isMoving = frozenTime == 0;

    // Whoever hears that the fish came into view may destroy it.
    const Ref self(this);
    // Called directly because OnUpdate does not place a fish that starts frozen.
    CalcTransform();
    if (self && fishAdapt) fishAdapt->Setup();
}

void FishController::Unfreeze(double frozenTime, double unfrozenTime) {
    isMoving = true;
    // The clock must be set with the old entry time. For an entry at 100, a freeze at 130 and a
    // pause of 10 seconds, it resumes at 30, and the entry then moves to 110. In the other order
    // it would resume at 20.
    SetPathClock(frozenTime);
    fishEnterTime += unfrozenTime - frozenTime;
}

void FishController::Die(int32_t reason, float dirx, float diry) {
    const bool isSmall = fishResId < kFirstLargeFish;
    if (reason >= DieReason::CATCH && reason <= DieReason::BOSS_CATCH) {
        // OnUpdate would otherwise overwrite the tween's position in the next frame.
        isMoving = false;
        if (isSmall && fishResId != kSmallFishThatDiesInPlace) {
            // The direction is normalised, so the push is one unit long however far the blow's
            // vector reaches.
            Slide(Normalized(Position::Design2View({dirx, diry})), 0.25f, Ease::CubicOut);
        }
    } else if (reason == DieReason::Run && isSmall) {
        // A small fish flees along its path, so isMoving is left alone and only PathClock changes.
        beginFastTick = Utils::Tick();
    } else if (reason == DieReason::Run) {
        isMoving = false;
        // The last two placements give the heading in which a large fish leaves its path.
        Slide(Normalized(ptHead - ptTail) * kFleeingDistance, 1, Ease::Linear);
    }
}

void FishController::OnUpdate() {
    if (isMoving && !PlaceAt(FrameTick())) EventCenter::Trigger(Events::INNER_FISH_EXIT_DIE, {fishId, DieReason::EXIT});
}

// Reads the clock anew, as SetPathClock does. The tick shared by the frame may be older than a
// clock set during that frame.
bool FishController::CalcTransform() { return PlaceAt(Utils::Tick()); }

bool FishController::PlaceAt(int64_t tick) {
    // The object and its edge points lie each in memory of its own, so fetching them starts before the path's
    // arithmetic. The edge points are read last.
    __builtin_prefetch(cachedTrans.Get());
    for (const Ref<SceneObject>& edge : edgePoints) __builtin_prefetch(edge.Get());
    const Path& route = Require(wave, "The fish's path");
    const float time = PathClock(tick);
    step = VertexPassed(route, time, step);
    // At the last vertex there is no step left to interpolate. Only step has changed by now, not
    // the position.
    if (step + 1 == route.times.size()) return false;

    const float share = ShareOfStep(route, step, time);
    ptTail = std::exchange(ptHead, PointOfStep(route, step, share));
    cachedTrans->SetLocalPosition({ptHead, 0});
    // Relies on the order of the enumeration: move types after TurnNotRotate keep their rotation.
    if (moveType <= FishType::MoveType::TurnNotRotate) Turn(route.angles[step], route.angles[step + 1], share);

    // isInScreen changes before the event, so a listener reads the new state. No member is touched
    // after the event, since the fish may be gone by then.
    if (IsAnyEdgeInScreen() != isInScreen) {
        isInScreen = !isInScreen;
        EventCenter::Trigger(isInScreen ? Events::INNER_FISH_IN_SCREEN : Events::INNER_FISH_OUT_SCREEN,
                             {fishId, fishResId});
    }
    return true;
}

Vec2 FishController::GetAnchor() const {
    if (anchors.empty()) throw StateError("Fish {} has no anchor", fishResId);

    // Without the perspective camera no anchor of a perspective fish is on the screen, and the last stands where it is.
    Vec3 point;
    for (const Ref<FishAnchor>& anchor : anchors) {
        point = anchor->cachedTrans->Position();
        if (isPerspective ? Position::CheckInScreenViewPerspective(point) : Position::CheckInScreenView(point)) break;
    }
    return Position::ConvertPtView(isPerspective ? Position::Perspective2View(point) : Vec2(point));
}

Vec2 FishController::CalcNextPosition(float time) const {
    const Vec2 anchor = GetAnchor();
    // A fish that is not moving stays where it is, so its anchor is the answer for any time.
    if (!isMoving) return anchor;

    const Path& route = Require(wave, "The fish's path");
    const float then = ToSeconds(Utils::Tick() - beginMovingTick) + time;
    const size_t index = VertexPassed(route, then, step);
    if (index + 1 == route.times.size()) return route.path.back();
    // Keeps the anchor's present distance from the fish. With the fish at (2, 0), its anchor at
    // (3, 1) and the path leading to (5, 0), the result is (6, 1).
    return anchor + PointOfStep(route, index, ShareOfStep(route, index, then)) - Vec2(cachedTrans->LocalPosition());
}

void FishController::SetLockMark(bool isAnim) {
    // Only perspective anchors use this parent; flat ones hang their mark on themselves.
    const Ref<SceneObject> lockRoot = GameView::inst ? GameView::inst->lockRoot : nullptr;
    for (const Ref<FishAnchor>& anchor : anchors) {
        if (anchor) anchor->SetLockMark(lockRoot, isAnim);
    }
}

void FishController::OnEachAnchor(void (FishAnchor::*operation)()) {
    for (const Ref<FishAnchor>& anchor : anchors) {
        if (anchor) (anchor.Get()->*operation)();
    }
}

void FishController::SetPathClock(double frozenTime) {
    const auto elapsed = static_cast<float>(Utils::GetServerTimeElapse(frozenTime));
    // An entry at 100 with 130 seconds elapsed puts the start 30,000 ms back, so the clock reads
    // 30. An entry still to come gives a negative reading.
    beginMovingTick = Truncate<int64_t>(static_cast<double>(Utils::Tick()) + (fishEnterTime - elapsed) * 1000);
}

float FishController::PathClock(int64_t now) const {
    if (beginFastTick < 1) return ToSeconds(now - beginMovingTick);
    // With the start at 1000, the flight from 3000 and now 3500, this is 500 * 4 + 2000 = 4000 ms.
    // At 3000 both formulas give 2000, so the fish does not jump when it begins to flee.
    return ToSeconds((now - beginFastTick) * kFleeingPace + (beginFastTick - beginMovingTick));
}

void FishController::Turn(float from, float to, float share) {
    float turn = to - from;
    // Takes the shorter way round. From 170 to -170 the difference of -340 becomes 20, and halfway
    // the heading is 180.
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    float heading = share * turn + from;
    // Such a fish only faces one way or the other: 60 becomes 0 and 120 becomes 180.
    if (moveType == FishType::MoveType::TurnNotRotate) heading = std::abs(heading) < 90 ? 0 : 180;
    // Must come before Setup, which reads this heading from the adapter's parent.
    cachedTrans->SetLocalEulerAngles({0, 0, heading});

    // From 80 to 100 the signs differ, so the artwork is set up again; from 100 to 120 they do
    // not.
    const bool crossedVertical = Sign(std::abs(prevRotation) - 90) != Sign(std::abs(heading) - 90);
    if (crossedVertical && fishType != kNeverFlippedType && fishAdapt) fishAdapt->Setup();
    prevRotation = heading;
}

bool FishController::IsAnyEdgeInScreen() {
    // Offsets share their index with edgePoints, so a null edge is skipped but keeps its slot.
    edgeOffsets.resize(edgePoints.size());
    for (size_t index = 0; index < edgePoints.size(); ++index) {
        const Ref<SceneObject>& edge = edgePoints[index];
        if (!edge) continue;
        const Vec3 point = edgeOffsets[index].WorldPosition(*edge, *cachedTrans);
        if (Position::CheckInScreenView(isPerspective ? Position::Perspective2View(point) : Vec2(point))) return true;
    }
    // Also the result without any edge points, so such a fish never reports that it came into
    // view.
    return false;
}

void FishController::Slide(Vec2 offset, float seconds, Ease ease) {
    // Two tweens on one object would compete for its position.
    if (slide) slide->Kill();
    slide = Tweens::LocalMove(Node(), {Vec2(Node()->LocalPosition()) + offset, 0}, seconds)->SetEase(ease);
}

}  // namespace Fish
