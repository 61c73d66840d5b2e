#pragma once

/// What the hall session raises on the bus. All but `MSG_HEART_BEAT` are raised on the main thread.
namespace Halmora::SessionEvents {

inline constexpr char SocketClose[] = "SocketClose";
/// Before the session connects again.
inline constexpr char MSG_NET_RECONNECTED[] = "MSG_NET_RECONNECTED";
/// A connect attempt ran out of time.
inline constexpr char Connecting[] = "Connecting";
/// The seed has come. A listener sends "bind_user".
inline constexpr char EVENT_TYPE_SOCKET_SUCCESS[] = "EVENT_TYPE_SOCKET_SUCCESS";
/// For every frame, on the receive thread.
inline constexpr char MSG_HEART_BEAT[] = "MSG_HEART_BEAT";
/// The server has accepted the player on this connection. It has no arguments, and comes before the text's `RawMsg`.
inline constexpr char user_info[] = "user_info";
/// For every received message, with [text].
inline constexpr char RawMsg[] = "RawMsg";

}  // namespace Halmora::SessionEvents
