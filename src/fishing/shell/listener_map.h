#pragma once

#include "fishing/vocabulary.h"
#include "platform/core/ordered_map.h"

namespace Fish {

/// Chains of listeners by name, for the event bus and the game socket alike. A listener is in a chain at most once.
template <class Argument>
class ListenerMap {
public:
    using Listener = Delegate<void(Argument)>;
    using Chains = Platform::OrderedMap<std::string, Chain<Argument>>;

    /// A listener that is there already moves to the end.
    void Listen(std::string_view name, Listener listener) {
        Chain<Argument>& chain = chains[std::string(name)];
        chain -= listener;
        chain += std::move(listener);
    }

    /// The name stays, also with nobody left.
    void Ignore(std::string_view name, const Listener& listener) {
        if (auto found = chains.find(name); found != chains.end()) found.value() -= listener;
    }

    /// Calls those who listened when the call began. What one throws ends it and reaches the caller.
    void Call(std::string_view name, Argument argument) const {
        if (const auto found = chains.find(name); found != chains.end()) found->second(argument);
    }

    // The map is empty before any listener's target can run a destructor.
    void Clear() { std::exchange(chains, {}); }

    const Chains& All() const { return chains; }

private:
    Chains chains;
};

}  // namespace Fish
