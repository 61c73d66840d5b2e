#pragma once

#include <string>
#include <string_view>

#include "framework/vocabulary.h"

namespace VelKit {

/// The hall's event bus: host code and scripts talk through it by event name.
///
///     Notification::Listen("user_info", {this, &Hall::OnUserInfo}, this);
///     Notification::Trigger("user_info", {text});
///     Notification::RemoveAll(this);
///
/// A raise delivers to the listeners that were registered when it began. `Trigger` and `Post` are safe on any thread;
/// everything else belongs to the main thread. The bus keeps an owner's memory alive until it is removed.
class Notification {
public:
    using Listener = Delegate<void(Args)>;

    /// A callback is registered once for each owner, which is usually an object or a script table.
    static void Listen(std::string_view eventName, Listener callback, Value obj = {});

    /// Runs the listeners now, on this thread, in order of registration. What one throws ends the raise and reaches the
    /// caller. Scripts live on the main thread, so they hear of another thread's raise at the next `Update`.
    static void Trigger(std::string_view eventName, Args args = {});

    /// The event is delivered by the second `Update` that ends after this call, to whoever listens then.
    static void Post(std::string eventName, Args args = {});

    /// Stops one delivery of the callback, whoever owns it, and forgets its registration under this owner.
    static void Remove(std::string_view eventName, const Listener& callback, const Value& obj = {});
    /// Registrations without an owner are never matched.
    static void RemoveAll(const Value& obj);
    /// Removes the registrations that script tables own.
    static void ClearLuaAllEvent();
    static void ClearAllEvent();

    /// The pump, once a frame. A listener that throws is logged, and the next event is delivered.
    static void Update();
};

}  // namespace VelKit
