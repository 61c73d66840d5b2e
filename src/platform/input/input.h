#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/input/input_event.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = kMouseTouch;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};  ///< Since the previous frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// One thing done at the keyboard: either a key (pressed, or repeating) or finished text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
    bool shift = false;
    bool control = false;
};

/// What the player is doing in this frame. Main thread only.
///
/// Every press and every release gets a frame of its own, however quickly one follows the other.
namespace Input {

/// Oldest first. A touch is still listed in the frame in which it ends. A held mouse button counts as one touch.
std::span<const Touch> Touches();
int TouchCount();
Touch GetTouch(int index);

/// The touches for a fixed-step hook. Not every frame has a fixed step, so it would miss some of the above; here each
/// beginning and each end shows in exactly one step.
std::span<const Touch> FixedStepTouches();

/// While it is off, a finger that comes down beside another is ignored.
void SetMultiTouch(bool enabled);
bool IsMultiTouch();

/// The primary pointer is the mouse, or the finger that came down first.
bool PointerWentDown();
bool PointerIsDown();
bool PointerWentUp();
Vec2 PointerPosition();
Vec2 PointerDelta();

/// The primary pointer is a mouse, which points at things without pressing them.
bool PointerHovers();
Vec2 WheelDelta();

bool KeyWentDown(Key key);
bool KeyIsDown(Key key);
bool KeyWentUp(Key key);

/// In the order they were made.
std::span<const Keystroke> Keystrokes();
const std::string& Composition();

/// Queues an event for the coming frame. The devices deliver theirs the same way.
void Inject(InputEvent event);

/// Raised in the frame's input phase, once the queued events have become the state above.
Chain<>& OnAdvanced();

}  // namespace Input
}  // namespace Platform
