#pragma once

#include <mutex>
#include <vector>

#include "fishing/shell/events.h"
#include "fishing/shell/listener_map.h"

namespace Fish {

/// The fishing game's event bus: the shell, the table and the rules talk through it by event name.
///
///     EventCenter::Listen(Events::FISH_DIE, {this, &Radar::OnFishDie});
///     EventCenter::Trigger(Events::FISH_DIE, {fishId});
///     EventCenter::Ignore(Events::FISH_DIE, {this, &Radar::OnFishDie});
///
/// Listeners have no owners: whoever listens also ignores, or the tear-down clears them all. `Post` is safe on any
/// thread; everything else belongs to the main thread.
class EventCenter {
public:
    using Listener = Delegate<void(Args)>;

    static EventCenter& inst();

    /// A listener that is registered again moves to the end of its chain.
    static void Listen(std::string_view evt, Listener cb);
    static void Ignore(std::string_view evt, const Listener& cb);

    /// Calls the listeners now. One that throws ends the delivery, and in silence while `Global`'s
    /// `enableHandleEventException` is set.
    static void Trigger(std::string_view evt, Args args = {});

    /// The event is delivered by the second `Update` that ends after this call, to whoever listens then.
    static void Post(std::string evt, Args args = {});

    /// The pump, once a frame. A listener that throws is logged, and the next event is delivered.
    void Update();

    /// Removes every listener. Posted events stay.
    void ClearAll() { events.Clear(); }
    const ListenerMap<Args>::Chains& GetAllEvents() const { return events.All(); }

private:
    struct EventInfo {
        std::string evt;
        Value::Array args;
    };

    ListenerMap<Args> events;
    std::vector<EventInfo> infos;  ///< For the next `Update`.

    std::mutex toAddMutex;
    std::vector<EventInfo> toAdd;
};

}  // namespace Fish
