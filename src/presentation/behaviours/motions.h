#pragma once

#include "platform/animation/curve.h"
#include "platform/render/line_renderer.h"

/// Components that move or shape their own object.
namespace Halmora {

/// Sways about x and y: as the curve runs from 0 to 1, each angle runs from minus `swimAngle` to plus it.
struct SwimAnimation : Platform::Component {
    Platform::Vec3 swimAngle;
    Platform::Vec2 swimSpeed;
    Platform::AnimationCurve swimCurve;

    void OnUpdate() override;
};

/// Spins about its own up axis, while time runs.
struct Rotation : Platform::Component {
    float speed = 0;  ///< Degrees in each frame.

    void OnUpdate() override;
};

/// Stretches a plane that covers a screen of 1136 x 640, so that it covers this screen.
struct PlaneScreenAdapter : Platform::Component {
    void OnStart() override;
};

/// Keeps a line between two objects.
struct LineManager : Platform::Component {
    Platform::Ref<Platform::LineRenderer> line;
    Platform::Ref<Platform::SceneObject> pos1, pos2;

    void OnStart() override { line->SetPointCount(2); }
    void OnUpdate() override;
};

}  // namespace Halmora
