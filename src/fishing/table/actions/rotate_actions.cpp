/*
 * Turns a target about z alone, or about several axes at once. The factories make the actions;
 * StartWithTarget then reads the angle to start from, and Update sets start plus eased share of
 * the turn, so rounding does not add up from frame to frame.
 */
#include "fishing/table/actions/rotate_actions.h"

namespace Fish {

using Platform::Make;

GAction::Interval GAction::RotateBy(float duration, float deltaAngle) {
    return Make<GActionRotateBy>(duration, deltaAngle);
}

void GActionRotateBy::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    startAngle = go->LocalEulerAngles().z;
}

void GActionRotateBy::Update(float time) {
    // Writes all three angles, so a tilt about x or y is lost.
    if (target) target->SetLocalEulerAngles({0, 0, startAngle + Eased(time) * deltaAngle});
}

GAction::Interval GAction::RotateTo(float duration, float destAngle) {
    return Make<GActionRotateTo>(duration, destAngle);
}

void GActionRotateTo::StartWithTarget(const Target& go) {
    GActionRotateBy::StartWithTarget(go);
    deltaAngle = endAngle - startAngle;
    // Takes the short way round: from 350 to 10 the difference is -340, which becomes 20.
    if (deltaAngle > 180) deltaAngle -= 360;
    if (deltaAngle < -180) deltaAngle += 360;
}

GAction::Interval GAction::RotateBy3d(float duration, float deltaAngleX, float deltaAngleY, float deltaAngleZ) {
    return Make<GActionRotateBy3d>(duration, Vec3(deltaAngleX, deltaAngleY, deltaAngleZ));
}

void GActionRotateBy3d::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    // With deltas (0, 90, 45) this reads the y angle, and z starts from it too.
    const int axis = deltaAngles.x != 0 ? 0 : deltaAngles.y != 0 ? 1 : 2;
    startAngle = go->LocalEulerAngles()[axis];
}

void GActionRotateBy3d::Update(float time) {
    const auto angle = [this, eased = Eased(time)](float delta) { return delta == 0 ? 0 : startAngle + eased * delta; };
    if (target) target->SetLocalEulerAngles({angle(deltaAngles.x), angle(deltaAngles.y), angle(deltaAngles.z)});
}

}  // namespace Fish
