/*
 * Delivers named events to their listeners, either at once or from queues that a pump empties. The
 * table maps a name to an immutable Event; a change swaps in a new one and retires the old one
 * until no raise is running. Trigger on the main thread walks the list in place, while on another
 * thread it calls copies of the host listeners and queues the event for scripts. Update drains
 * that queue first, then the posted events that are due.
 */
#include "framework/events/notification.h"

#include <mutex>

#include "framework/events/event.h"
#include "framework/events/retired.h"
#include "platform/core/lasting.h"
#include "platform/core/main_thread.h"
#include "platform/core/ordered_map.h"

namespace VelKit {

using namespace Platform;

namespace {

struct EventInfo {
    std::string eventName;
    Value::Array args;
};

/// Only the main thread changes the table, so it reads without the lock.
class Bus {
public:
    const Event* Find(std::string_view name) const {
        const auto found = events.find(name);
        return found == events.end() ? nullptr : found->second.get();
    }

    void Replace(const std::string& name, Event next) {
        // Declared before the lock, so it ends after the lock is released. Dropping retired events
        // can run destructors that use the bus, and these would block on the mutex if it were
        // still held.
        const Hold hold(retired);
        const std::scoped_lock lock(mutex);
        if (Find(name)) hold.Retire(std::move(events[name]));
        if (next.HasRegistrations()) {
            events[name] = std::make_unique<const Event>(std::move(next));
        } else {
            events.unordered_erase(name);
        }
    }

    void RemoveOwners(const Event::OwnerTest& matches) {
        // Held over the whole loop, so no retired listener's destructor runs between two
        // replacements and takes away a name still to be looked up. The names are gathered first
        // because Replace changes the table.
        const Hold hold(retired);
        std::vector<std::string> names;
        for (const auto& [name, event] : events) {
            if (event->HasOwner(matches)) names.push_back(name);
        }
        for (const std::string& name : names) Replace(name, Find(name)->WithoutOwners(matches));
    }

    void Raise(std::string_view name, Args args, auto isAddressed) {
        const Event* event = Find(name);
        if (!event) return;
        const Hold hold(retired);
        for (const Event::Listener& listener : event->Listeners()) {
            if (isAddressed(listener)) listener.CallInPlace(args);
        }
    }

    [[gnu::noinline]] void RaiseOffMainThread(std::string_view name, Args args) {
        // The copies are called after the lock is released, so a listener may use the bus itself.
        for (const Event::Listener& listener : HostListenersAfterQueueingForScripts(name, args)) listener(args);
    }

    void Post(EventInfo info) {
        const std::scoped_lock lock(mutex);
        posted.push_back(std::move(info));
    }

    void Pump() {
        // Host listeners have already heard these on the raising thread, so only script callbacks
        // are addressed.
        Deliver(Take(forScripts), [](const Event::Listener& listener) { return IsScriptCallback(listener); });
        Deliver(std::exchange(due, {}), kEveryone);
        // An event posted between updates 1 and 2 moves to `due` at the end of update 2 and is
        // delivered in update 3. One posted by a listener during update 2 is moved in that same
        // update, and also arrives in update 3.
        std::ranges::move(Take(posted), std::back_inserter(due));
    }

    static constexpr auto kEveryone = [](const Event::Listener&) { return true; };

private:
    using Hold = Retired<Event>::Hold;

    std::vector<Event::Listener> HostListenersAfterQueueingForScripts(std::string_view name, Args args) {
        const std::scoped_lock lock(mutex);
        const Event* event = Find(name);
        if (!event) return {};
        std::vector<Event::Listener> hosts;
        for (const Event::Listener& listener : event->Listeners()) {
            if (!IsScriptCallback(listener)) hosts.push_back(listener);
        }
        // Fewer hosts than listeners means that at least one is a script callback. The event is
        // queued once, however many of them there are.
        if (hosts.size() < event->Listeners().size()) forScripts.push_back({std::string(name), args.Copy()});
        return hosts;
    }

    std::vector<EventInfo> Take(std::vector<EventInfo>& queue) {
        const std::scoped_lock lock(mutex);
        return std::exchange(queue, {});
    }

    void Deliver(const std::vector<EventInfo>& infos, auto isAddressed) {
        for (const EventInfo& info : infos) {
            Guard("delivering an event", [&] { Raise(info.eventName, info.args, isAddressed); });
        }
    }

    std::mutex mutex;  ///< Guards changes of the table, other threads' reads of it, and the next two queues.
    OrderedMap<std::string, std::unique_ptr<const Event>> events;
    std::vector<EventInfo> posted;
    std::vector<EventInfo> forScripts;

    std::vector<EventInfo> due;
    Retired<Event> retired;
};

Bus& TheBus() {
    static Lasting<Bus> bus;
    return *bus;
}

}  // namespace

void Notification::Listen(std::string_view eventName, Listener callback, Value obj) {
    const Event* event = TheBus().Find(eventName);
    if (!callback || (event && event->IsRegistered(callback, obj))) return;
    TheBus().Replace(std::string(eventName), (event ? *event : Event()).With(std::move(callback), std::move(obj)));
}

void Notification::Trigger(std::string_view eventName, Args args) {
    if (MainThread::IsCurrent()) {
        TheBus().Raise(eventName, args, Bus::kEveryone);
    } else {
        TheBus().RaiseOffMainThread(eventName, args);
    }
}

void Notification::Post(std::string eventName, Args args) { TheBus().Post({std::move(eventName), args.Copy()}); }

void Notification::Remove(std::string_view eventName, const Listener& callback, const Value& obj) {
    const Event* event = TheBus().Find(eventName);
    if (event) TheBus().Replace(std::string(eventName), event->Without(callback, obj));
}

void Notification::RemoveAll(const Value& obj) {
    if (!obj.IsNone()) TheBus().RemoveOwners([&](const Value& owner) { return owner == obj; });
}

void Notification::ClearLuaAllEvent() {
    TheBus().RemoveOwners([](const Value& owner) {
        const auto* script = owner.Peek<Ref<ScriptObject>>();
        return script && (*script)->IsTable();
    });
}

void Notification::ClearAllEvent() {
    TheBus().RemoveOwners([](const Value&) { return true; });
}

void Notification::Update() { TheBus().Pump(); }

}  // namespace VelKit
