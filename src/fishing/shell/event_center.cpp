/*
 * Delivers named events to their listeners, either at once through Trigger or later through a
 * queue with two stages. Post touches nothing but toAdd, under the mutex. Update delivers infos
 * without holding the lock, so a listener may post again without a deadlock, and then moves toAdd
 * into infos.
 */
#include "fishing/shell/event_center.h"

#include "fishing/shell/game_logger.h"
#include "fishing/shell/global.h"
#include "platform/core/lasting.h"

namespace Fish {

using namespace Platform;

EventCenter& EventCenter::inst() {
    static Lasting<EventCenter> center;
    return *center;
}

void EventCenter::Listen(std::string_view evt, Listener cb) { inst().events.Listen(evt, std::move(cb)); }

void EventCenter::Ignore(std::string_view evt, const Listener& cb) { inst().events.Ignore(evt, cb); }

void EventCenter::Trigger(std::string_view evt, Args args) {
    try {
        inst().events.Call(evt, args);
    } catch (const std::exception&) {
        if (!Global::Get().enableHandleEventException) throw;
    }
}

void EventCenter::Post(std::string evt, Args args) {
    // The arguments are copied because delivery outlasts this call, and before the lock is taken,
    // which then covers little more than the push.
    EventInfo info{std::move(evt), args.Copy()};
    EventCenter& center = inst();
    const std::scoped_lock lock(center.toAddMutex);
    center.toAdd.push_back(std::move(info));
}

void EventCenter::Update() {
    // The queue is emptied before delivery, so an event whose listener throws is not delivered
    // again.
    for (const EventInfo& info : std::exchange(infos, {})) {
        try {
            events.Call(info.evt, info.args);
        } catch (const std::exception& error) {
            GameLogger::LogErrorFormat("EventCenter exception: {0}\nstacktrace: {1}", Summary(error), StackOf(error));
        }
    }
    const std::scoped_lock lock(toAddMutex);
    // An event posted before frame 1 is moved here in frame 1 and delivered in frame 2.
    infos.insert(infos.end(), std::move_iterator(toAdd.begin()), std::move_iterator(toAdd.end()));
    toAdd.clear();
}

}  // namespace Fish
