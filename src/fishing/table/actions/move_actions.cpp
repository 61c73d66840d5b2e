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

void GActionMoveBy::Update(float time) {
    if (!target) return;
    // Thousands of coins move at once, so the living target is reached once, without a further check.
    SceneObject& object = *target.Get();
    const float eased = Eased(time);
    const Vec3 place = worldPosition ? object.Position() : object.LocalPosition();
    if (place != previousPosition) startPosition += place - previousPosition;
    const Vec3 next = startPosition + deltaPosition * eased;
    previousPosition = next;
    worldPosition ? object.SetPosition(next) : object.SetLocalPosition(next);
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
