#pragma once

#include <map>
#include <string>

#include "framework/core/component_singleton.h"
#include "mahjong/hall/messages/mj_msg_body.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

/// Hands each message of the hall server to the scripts, and then to the host's handlers for its dispatch key: the
/// "cmd", with "_" and the result's "action" when there is one. Main thread only.
///
///     NetWorkWrapper::Instance()->RegisterMsg(Messages::game_ub_data, this, &MJUserManager::OnBalances);
///
/// A typed handler takes a `const MJMsgBody&`, and a raw one the parsed `const Json&`. The typed ones run first, each
/// kind in order of registration. One that throws is logged, and ends the dispatch of that message.
class NetWorkWrapper : public VelKit::ComponentSingleton<NetWorkWrapper> {
public:
    using Key = const std::string&;
    using TypedHandler = Delegate<void(const MJMsgBody&)>;
    using RawHandler = Delegate<void(const Json&)>;

    void Init();

    /// A handler that is registered already moves to the end.
    void RegisterMsg(Key key, const TypedHandler& handler) { (typedHandlers[key] -= handler) += handler; }
    void RegisterMsg(Key key, const RawHandler& handler) { (rawHandlers[key] -= handler) += handler; }
    template <class Target, class Owner, class Message>
    void RegisterMsg(Key key, Target* target, void (Owner::*method)(const Message&)) {
        RegisterMsg(key, Delegate<void(const Message&)>(target, method));
    }

    void UnregisterMsg(Key key, const TypedHandler& handler) { typedHandlers[key] -= handler; }
    void UnregisterMsg(Key key, const RawHandler& handler) { rawHandlers[key] -= handler; }
    template <class Target, class Owner, class Message>
    void UnregisterMsg(Key key, Target* target, void (Owner::*method)(const Message&)) {
        UnregisterMsg(key, Delegate<void(const Message&)>(target, method));
    }

    void Clear();

    /// Runs the host's handlers. A text that is no message is logged and dropped.
    void DispatchMsg(const std::string& text);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnRawMsg(Args args);
    void OnConnecting(Args);
    void OnSocketClose(Args);

    std::map<std::string, Chain<const MJMsgBody&>> typedHandlers;
    std::map<std::string, Chain<const Json&>> rawHandlers;
};

}  // namespace Halmora
