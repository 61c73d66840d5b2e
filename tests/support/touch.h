#pragma once

#include <string_view>

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"

/// Input as a player gives it: through the frame loop and the real hit test. Each call runs the frames that it needs.
namespace Testing {

/// The middle of a UI object, in screen pixels.
Platform::Vec2 ScreenPointOf(const Platform::Ref<Platform::SceneObject>& object);

void PressAt(Platform::Vec2 point, int finger = 0);
void MoveTo(Platform::Vec2 point, int finger = 0);
void ReleaseAt(Platform::Vec2 point, int finger = 0);

void Tap(Platform::Vec2 point);
inline void Tap(const Platform::Ref<Platform::SceneObject>& object) { Tap(ScreenPointOf(object)); }

/// Moves at an even pace, and lifts the finger in the frame of the last move.
void Drag(Platform::Vec2 from, Platform::Vec2 to, int frames = 10);

void PressKey(Platform::Key key);
void TypeText(std::string_view text);

}  // namespace Testing
