#pragma once

#include "fishing/vocabulary.h"
#include "framework/events/retired.h"
#include "platform/core/ordered_map.h"

namespace Fish {

/// Chains of listeners by name, for the event bus and the game socket alike. A listener is in a chain at most once. The
/// map must outlive its calls.
template <class Argument>
class ListenerMap {
public:
    using Listener = Delegate<void(Argument)>;
    using Listeners = std::vector<Listener>;
    using Chains = Platform::OrderedMap<std::string, std::unique_ptr<const Listeners>>;

    /// A listener that is there already moves to the end.
    void Listen(std::string_view name, Listener listener) {
        Listeners next = Without(name, listener);
        if (listener) next.push_back(std::move(listener));
        Replace(name, std::move(next));
    }

    /// The name stays, also with nobody left.
    void Ignore(std::string_view name, const Listener& listener) {
        if (chains.contains(name)) Replace(name, Without(name, listener));
    }

    /// Calls those who listened when the call began. What one throws ends it and reaches the caller.
    void Call(std::string_view name, Argument argument) {
        const auto found = chains.find(name);
        if (found == chains.end()) return;
        const Hold hold(retired);
        for (const Listener& listener : *found->second) listener.CallInPlace(argument);
    }

    void Clear() {
        const Hold hold(retired);
        for (auto chain = chains.begin(); chain != chains.end(); ++chain) hold.Retire(std::move(chain.value()));
        chains.clear();
    }

    const Chains& All() const { return chains; }

private:
    using Hold = typename VelKit::Retired<Listeners>::Hold;

    Listeners Without(std::string_view name, const Listener& listener) const {
        const auto found = chains.find(name);
        Listeners rest = found == chains.end() ? Listeners() : *found->second;
        std::erase(rest, listener);
        return rest;
    }

    void Replace(std::string_view name, Listeners next) {
        const Hold hold(retired);
        hold.Retire(std::exchange(chains[std::string(name)], std::make_unique<const Listeners>(std::move(next))));
    }

    Chains chains;
    VelKit::Retired<Listeners> retired;
};

}  // namespace Fish
