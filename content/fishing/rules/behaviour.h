#pragma once

#include "fishing/shell/event_center.h"
#include "fishing/shell/events.h"
#include "fishing/shell/hotupdate/hot_update_behaviour.h"
#include "fishing/shell/net/net_center.h"
#include "platform/json/record.h"

namespace HotGame {

using namespace Fish;

/// A component of the rules that content can ask for, through a `HotUpdateBehaviour` with the name that bindings.cpp
/// gives its class. It joins that component's object, has every hook of a component, and ends with it.
class Behaviour : public Component {
public:
    /// Set before the first hook runs.
    Ref<HotUpdateBehaviour> host;

protected:
    /// The component of an object that the content has wired to the host.
    template <class T>
    Ref<T> Wired(std::string_view objectName) const {
        return host->GetCacheObject(objectName)->GetComponent<T>();
    }

    /// These listen until the behaviour is destroyed.
    void OnEvent(const std::string& event, EventCenter::Listener listener);
    void OnMessage(const std::string& cmd, NetCenter::Listener listener);
    /// Reads the message into the record that the method takes.
    template <class Self, class Record>
    void OnMessage(const std::string& cmd, void (Self::*method)(const Record&)) {
        OnMessage(cmd, [self = Ref(static_cast<Self*>(this)), method](const Json& message) {
            // A binary record has its fields beside its "cmd".
            const Json* result = Platform::FindMember(message, "result");
            ((*self).*method)(Platform::FromJson<Record>(result ? *result : message));
        });
    }

    void DropReferences() override;

private:
    Chain<> stopListening;
};

}  // namespace HotGame
