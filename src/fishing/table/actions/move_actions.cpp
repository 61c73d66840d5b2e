#include "fishing/table/actions/move_actions.h"

namespace Fish {

using namespace Platform;

GAction::Interval GAction::MoveBy(float duration, Vec2 deltaPosition, bool worldPosition) {
    return Make<GActionMoveBy>(duration, Vec3(deltaPosition, 0), worldPosition);
}

void GActionMoveBy::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    startPosition = previousPosition = Place();
}

// Inline, so that the manager's step makes one call to an action.
[[gnu::always_inline]] inline void GActionMoveBy::Move(float time) {
    // Thousands of coins move at once, so the target is reached once, and what others moved it by is added whether
    // or not there was any.
    SceneObject& object = *target.Get();
    const float eased = Eased(time);
    startPosition += (worldPosition ? object.Position() : object.LocalPosition()) - previousPosition;
    const Vec3 next = startPosition + deltaPosition * eased;
    previousPosition = next;
    worldPosition ? object.SetPosition(next) : object.SetLocalPosition(next);
}

void GActionMoveBy::Update(float time) {
    if (target) Move(time);
}

bool GActionMoveBy::Advance(float dt) {
    const float time = Progress(dt);
    if (target) Move(time);
    return elapsed < duration;
}

GAction::Interval GAction::MoveTo(float duration, Vec3 endPosition, bool worldPosition) {
    return Make<GActionMoveTo>(duration, endPosition, worldPosition);
}

void GActionMoveTo::StartWithTarget(const Target& go) {
    GActionMoveBy::StartWithTarget(go);
    deltaPosition = endPosition - startPosition;
}

void GActionMoveTo::Update(float time) {
    GActionMoveBy::Update(time);
    if (time == 1 && target) SetPlace(endPosition);
}

GAction::Interval GAction::BezierTo(float duration, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return Make<GActionBezierTo>(duration, p0, p1, p2, p3);
}

void GActionBezierTo::Update(float time) {
    if (!target) return;
    const auto between = [eased = Eased(time)](Vec3 from, Vec3 to) { return LerpUnclamped(from, to, eased); };
    const Vec3 middle = between(control1, control2);
    target->SetLocalPosition(
        between(between(between(startPosition, control1), middle), between(middle, between(control2, endPosition))));
}

}  // namespace Fish
