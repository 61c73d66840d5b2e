#pragma once

#include <string>
#include <variant>

#include "platform/core/math.h"

namespace Platform {

/// `Back` is the phone's back key, and Escape on a keyboard.
// clang-format off
enum class Key {
    None, Back, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Shift, Control,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

/// The touch that a held mouse button stands for. Fingers count from 0.
inline constexpr int kMouseTouch = -1;

/// A finger or the mouse. Positions are screen pixels, from the bottom left.
struct TouchInput {
    enum class Action { Press, Move, Release, Cancel };

    Action action = Action::Move;
    Vec2 position{};
    int id = kMouseTouch;
};

/// In notches; positive is up and to the right.
struct WheelInput {
    Vec2 delta{};
};

/// A press of a key that is already down is the keyboard repeating it.
struct KeyInput {
    Key key = Key::None;
    bool pressed = true;
};

/// Finished text, from the keyboard or an input method.
struct TextInput {
    std::string text;
};

/// What an input method has so far of the text being composed; empty once it is finished or given up.
struct CompositionInput {
    std::string text;
};

using InputEvent = std::variant<TouchInput, WheelInput, KeyInput, TextInput, CompositionInput>;

}  // namespace Platform
