#pragma once

#include <typeindex>
#include <vector>

#include "platform/core/delegate.h"

namespace Platform {

/// The base of the messages of the `MessageService`. A message's class is its address.
struct EventMessage {
    virtual ~EventMessage() = default;
};

using MessageListener = Delegate<void(const EventMessage&)>;

/// Hands typed messages to the listeners of their exact class, inside the sending call. Main thread only.
namespace MessageService {

/// Throws a StateError when it is initialised already.
void Initialize();
bool IsInitialized();

/// Drops every listener, and allows a new `Initialize`. Listening and sending work with or without one.
void Destroy();

/// A listener that is there already is not added again.
void AddListener(std::type_index messageClass, MessageListener listener);
void RemoveListener(std::type_index messageClass, const MessageListener& listener);

void SendMessage(const EventMessage& message);

}  // namespace MessageService

/// Listeners that are removed together. They hold their targets, so a target removes them when its life ends.
class MessageGroup {
public:
    template <class Message>
    void AddListener(MessageListener listener) {
        MessageService::AddListener(typeid(Message), listener);
        added.emplace_back(typeid(Message), std::move(listener));
    }

    void RemoveAllListeners();

private:
    std::vector<std::pair<std::type_index, MessageListener>> added;
};

}  // namespace Platform
