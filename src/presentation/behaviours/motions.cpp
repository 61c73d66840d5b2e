/*
 * Small components that act on their own object or line, with no state passed between them.
 */
#include "presentation/behaviours/motions.h"

#include "platform/core/clock.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"

namespace Halmora {

using namespace Platform;

void SwimAnimation::OnUpdate() {
    const auto sway = [&](int axis) {
        return (2 * swimCurve.Evaluate(static_cast<float>(Clock::Time()) * swimSpeed[axis]) - 1) * swimAngle[axis];
    };
    Node()->SetEulerAngles({sway(0), sway(1), Node()->EulerAngles().z});
}

void Rotation::OnUpdate() {
    if (Clock::DeltaTime() > 0) Node()->Rotate({0, speed, 0});
}

void PlaneScreenAdapter::OnStart() {
    // Above 1 the screen is relatively wider than 1136 x 640 and x grows; below 1, y and z grow.
    // For 1136 x 1280 the ratio is 0.5, so the scale is multiplied by (1, 2, 2).
    const float ratio = (Screen::Size().x / 1136) / (Screen::Size().y / 640);
    Node()->SetLocalScale(Node()->LocalScale() * (ratio >= 1 ? Vec3(ratio, 1, 1) : Vec3(1, 1, 1 / ratio)));
}

void LineManager::OnUpdate() {
    line->SetPoint(0, pos1->Position());
    line->SetPoint(1, pos2->Position());
}

}  // namespace Halmora
