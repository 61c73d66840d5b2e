/*
 * Receives the session's notifications and hands each raw message on in a fixed order: to the
 * scripts, to the typed handlers, to the raw handlers, and last to `Util::DispatchMsg`. Both
 * handler tables are searched with one key, derived from the message's command and action.
 */
#include "mahjong/hall/messages/net_work_wrapper.h"

#include "boot/script/game_interface.h"
#include "framework/core/logging.h"
#include "framework/core/util.h"
#include "net/session/session_events.h"
#include "platform/core/main_thread.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

/// Works on a copy of the list, since a handler may empty the table.
template <class Message>
void CallHandlers(const std::map<std::string, Chain<const Message&>>& table, const std::string& key,
                  const Message& message) {
    // A key without handlers is no error, and `find` adds no empty entry for it.
    if (const auto found = table.find(key); found != table.end()) Chain<const Message&>{found->second}(message);
}

}  // namespace

void NetWorkWrapper::OnCreate() {
    Notification::Listen(SessionEvents::RawMsg, {this, &NetWorkWrapper::OnRawMsg}, this);
    Notification::Listen(SessionEvents::Connecting, {this, &NetWorkWrapper::OnConnecting}, this);
    Notification::Listen(SessionEvents::SocketClose, {this, &NetWorkWrapper::OnSocketClose}, this);
}

void NetWorkWrapper::OnDestroy() {
    Notification::RemoveAll(this);
    Clear();
    ComponentSingleton::OnDestroy();
}

// The listeners are attached in `OnCreate`, so nothing is left to set up here.
void NetWorkWrapper::Init() { VAZizev::Log("NetWorkWrapper Init"); }

// Empties only the handler tables. The session listeners stay, so messages keep reaching the
// scripts after a logout.
void NetWorkWrapper::Clear() {
    typedHandlers.clear();
    rawHandlers.clear();
}

void NetWorkWrapper::DispatchMsg(const std::string& text) {
    // Text that does not parse becomes a null document and is dropped by the check below.
    const Json document = TryParseJson(text).value_or(Json());
    // The text stays out of the log: it may hold personal data.
    if (Member(document, "cmd").is_null()) return Log::Error("Dropped a hall message that has no \"cmd\"");

    // One guard spans both tables: a typed handler that throws, for instance on a member of the
    // wrong type, also keeps the raw handlers from running. The exception ends here, so `OnRawMsg`
    // still goes on to its last step.
    try {
        const std::string key = Util::GetCmdAction(document);
        CallHandlers(typedHandlers, key, MJMsgBody{TextForm(Member(Member(document, "result"), "action")), text});
        CallHandlers(rawHandlers, key, document);
    } catch (const std::exception& error) {
        Log::Error("DispatchMsg exception: {0}\nstacktrace: {1}", Summary(error), StackOf(error));
    }
}

void NetWorkWrapper::OnRawMsg(Args args) {
    const std::string text = args[0].ToString();
    GameInterface::Instance()->ReceiveDate(args);
    DispatchMsg(text);
    Util::DispatchMsg(this, text);
}

void NetWorkWrapper::OnConnecting(Args) { GameInterface::Instance()->createTip("当前网络延迟,正在重连...", 2); }

void NetWorkWrapper::OnSocketClose(Args) {
    const auto tellScripts = [] { GameInterface::Instance()->SocketClose(); };
    // Off the main thread the call is queued, so the scripts are told of the close on the main
    // thread in either case.
    MainThread::IsCurrent() ? tellScripts() : MainThread::Post(tellScripts);
}

}  // namespace Halmora
