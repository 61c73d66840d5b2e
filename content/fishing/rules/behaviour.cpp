/*
 * Pairs each subscription with a step that undoes it, and runs those steps when the behaviour
 * drops its references, before the base class drops its own.
 */
#include "behaviour.h"

namespace HotGame {

void Behaviour::OnEvent(const std::string& event, EventCenter::Listener listener) {
    EventCenter::Listen(event, listener);
    stopListening += [=] { EventCenter::Ignore(event, listener); };
}

void Behaviour::OnMessage(const std::string& cmd, NetCenter::Listener listener) {
    NetCenter::Listen(cmd, listener);
    stopListening += [=] { NetCenter::Ignore(cmd, listener); };
}

void Behaviour::DropReferences() {
    // Empties the chain before running it, so that a second call undoes nothing twice.
    std::exchange(stopListening, {})();
    Component::DropReferences();
}

}  // namespace HotGame
