#pragma once

#include <functional>
#include <vector>

#include "framework/events/notification.h"

namespace VelKit {

/// The listeners of one name on the bus. It is immutable, so that a raise can walk it while the listeners change the
/// bus: each change gives the event that takes this one's place.
class Event {
public:
    using Listener = Notification::Listener;

    /// The delivery chain, in order of registration.
    const std::vector<Listener>& Listeners() const { return chain; }
    bool HasRegistrations() const { return !registrations.empty(); }
    bool IsRegistered(const Listener& callback, const Value& obj) const;

    using OwnerTest = std::function<bool(const Value& obj)>;
    bool HasOwner(const OwnerTest& matches) const;

    [[nodiscard]] Event With(Listener callback, Value obj) const;
    [[nodiscard]] Event Without(const Listener& callback, const Value& obj) const;
    [[nodiscard]] Event WithoutOwners(const OwnerTest& matches) const;

private:
    struct DelegateStruct {
        Listener callback;
        Value obj;

        bool operator==(const DelegateStruct&) const = default;
    };

    void StopOneDelivery(const Listener& callback);

    std::vector<Listener> chain;
    std::vector<DelegateStruct> registrations;
};

}  // namespace VelKit
