#pragma once

/// The commands, actions and events of the table games. Host code needs only this one; the scripts get them all from
/// this folder's bindings.
namespace Halmora::TableEventType {

inline constexpr char TABLE_LEAVE[] = "TABLE_LEAVE";

}  // namespace Halmora::TableEventType
