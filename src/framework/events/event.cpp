/*
 * Pairs a chain of callbacks, which delivery walks, with a list of who registered them, which the
 * owner queries read; changes are made to a copy of both.
 */
#include "framework/events/event.h"

#include <algorithm>

namespace VelKit {

bool Event::IsRegistered(const Listener& callback, const Value& obj) const {
    return std::ranges::count(registrations, DelegateStruct{callback, obj}) > 0;
}

bool Event::HasOwner(const OwnerTest& matches) const {
    return std::ranges::any_of(registrations, std::cref(matches), &DelegateStruct::obj);
}

Event Event::With(Listener callback, Value obj) const {
    Event next = *this;
    next.chain.push_back(callback);
    next.registrations.push_back({std::move(callback), std::move(obj)});
    return next;
}

Event Event::Without(const Listener& callback, const Value& obj) const {
    Event next = *this;
    // A callback registered under two owners stands twice in the chain. Removing it for one owner
    // takes out one entry, and the other owner still hears the event.
    next.StopOneDelivery(callback);
    std::erase(next.registrations, DelegateStruct{callback, obj});
    return next;
}

Event Event::WithoutOwners(const OwnerTest& matches) const {
    Event next = *this;
    for (const auto& [callback, obj] : registrations) {
        if (matches(obj)) next.StopOneDelivery(callback);
    }
    std::erase_if(next.registrations, [&](const DelegateStruct& entry) { return matches(entry.obj); });
    return next;
}

void Event::StopOneDelivery(const Listener& callback) {
    const auto last = std::find(chain.rbegin(), chain.rend(), callback);
    // base() of a reverse iterator points one past its element, hence the extra step: for index 2,
    // last.base() is at 3 and next(last).base() at 2.
    if (last != chain.rend()) chain.erase(std::next(last).base());
}

}  // namespace VelKit
