#pragma once

#include <cstdint>

namespace Halmora {

/// A plug-in's status. Scripts see the numbers.
enum PluginStatus : int32_t { kPluginNotDownloaded, kPluginDownloading, kPluginReady };

/// A setting for scripts: 1 once the fishing game has been downloaded.
inline constexpr char kLobbyLoadedSetting[] = "LobbyLoaded";

/// The names of the plug-in downloads' events on `Notification`.
namespace PluginEvent {

inline constexpr char EventFISHDownProcess[] = "EventFISHDownProcess";  ///< With the fraction done, as text.
inline constexpr char EventFISHDownFinished[] = "EventFISHDownFinished";
inline constexpr char EventFISHDownFailed[] = "EventFISHDownFailed";
inline constexpr char EventDDZDownProcess[] = "EventDDZDownProcess";
inline constexpr char EventDDZDownFinished[] = "EventDDZDownFinished";
inline constexpr char EventDDZDownFailed[] = "EventDDZDownFailed";
inline constexpr char EventDownProcess[] = "EventDownProcess";
inline constexpr char EventDownFinished[] = "EventDownFinished";
inline constexpr char EventDownFailed[] = "EventDownFailed";

}  // namespace PluginEvent

}  // namespace Halmora
