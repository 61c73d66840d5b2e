#pragma once

/// The names of the events that the framework itself knows.
namespace VelKit::Events {

inline constexpr char GAME_STATE_CHANGE[] = "GAME_STATE_CHANGE";
/// Raised by scripts only.
inline constexpr char EVENT_WINDOW_STATE_CHANGE[] = "EVENT_WINDOW_STATE_CHANGE";
/// Raised with [shown, window] after every show and before every hide.
inline constexpr char EVENT_WINDOW_STATE_CHANGE_LUA_MAIN[] = "EVENT_WINDOW_STATE_CHANGE_LUA_MAIN";
inline constexpr char USER_LOGIN_SUCCESS[] = "USER_LOGIN_SUCCESS";

}  // namespace VelKit::Events
