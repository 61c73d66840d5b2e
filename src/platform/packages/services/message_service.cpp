#include "platform/packages/services/message_service.h"

#include <unordered_map>

#include "platform/core/lasting.h"
#include "platform/core/ordered_map.h"

namespace Platform {
namespace {

struct State {
    bool initialized = false;
    std::unordered_map<std::type_index, Chain<const EventMessage&>> listeners;
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

}  // namespace

void MessageService::Initialize() {
    if (std::exchange(TheState().initialized, true)) throw StateError("The message service is initialised already");
}

bool MessageService::IsInitialized() { return TheState().initialized; }

void MessageService::Destroy() { std::exchange(TheState(), {}); }

void MessageService::AddListener(std::type_index messageClass, MessageListener listener) {
    auto& chain = TheState().listeners[messageClass];
    if (!chain.Contains(listener)) chain += std::move(listener);
}

void MessageService::RemoveListener(std::type_index messageClass, const MessageListener& listener) {
    TheState().listeners[messageClass] -= listener;
}

void MessageService::SendMessage(const EventMessage& message) {
    ValueOr(TheState().listeners, std::type_index(typeid(message)))(message);
}

void MessageGroup::RemoveAllListeners() {
    for (const auto& [messageClass, listener] : std::exchange(added, {})) {
        MessageService::RemoveListener(messageClass, listener);
    }
}

}  // namespace Platform
