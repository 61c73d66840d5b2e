#pragma once

#include "platform/physics/body_2d.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"

namespace Halmora {

/// Paths are sampled by the frame, so they are recorded at the rate that they are played back at.
inline void UseRecordingFrameRate() { Platform::Screen::GetSettings().targetFrameRate = 30; }

/// Sets a new ball going.
inline void Launch(Platform::SceneObject& ball, Platform::Vec2 impulse) {
    ball.SetActive(true);
    ball.GetComponent<Platform::Body2D>()->AddImpulse(impulse);
}

/// The direction turned counter-clockwise.
inline Platform::Vec2 Turned(Platform::Vec2 direction, float degrees) {
    return Platform::AngleAxis(degrees, Platform::kForward) * Platform::Vec3(direction, 0);
}

}  // namespace Halmora
