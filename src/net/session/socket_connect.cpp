/*
 * Keeps the hall connection going as a state machine that each fixed step moves on. A step first
 * takes the link's news, which sets the state, and then either counts towards a retry, announces a
 * new connection, or receives and sends. `Connect` replaces the link and starts a time limit; a
 * failure leads through `RetryLater` back to `Connect`. Listeners run inside these steps and may
 * close or reopen the session, so the state is tested again after some events.
 */
#include "net/session/socket_connect.h"

#include "framework/core/logging.h"
#include "framework/core/wait_time_manager.h"
#include "framework/events/notification.h"
#include "net/native/ga_manager.h"
#include "net/session/hall_link.h"
#include "net/session/heart_beat.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;
using enum SCOKETSTATE;

namespace {

constexpr float kConnectLimit = 6;
constexpr float kRetryDelay = 2;

}  // namespace

// Defined here, where `HallLink` is complete, because the header only declares it and the
// `unique_ptr` needs the whole type to delete it.
SocketConnect::SocketConnect() = default;
SocketConnect::~SocketConnect() = default;

// The host is taken by value since `reConnect` passes `m_serverIp` itself, which is assigned here.
// The state is set after `Closed`, which would otherwise overwrite it.
void SocketConnect::Connect(std::string host, int32_t port) {
    Closed();
    m_serverIp = host;
    m_serverPort = port;
    scoketState = STATE_CONNECTING;
    link = std::make_unique<HallLink>(std::move(host), port);
    // A listener of the close may have connected too.
    WaitTimeManager::CancelWait(timeWait);
    // Only an attempt that is still connecting fails here; one that connected after two seconds is
    // untouched at six.
    timeWait = WaitTimeManager::WaitTime(kConnectLimit, [self = Ref(this)] {
        if (self->scoketState == STATE_CONNECTING) self->scoketState = STATE_CONNECTFAILED;
    });
}

void SocketConnect::reConnect() {
    if (!m_serverIp || scoketState == STATE_CONNECTING) return;
    Notification::Trigger(SessionEvents::MSG_NET_RECONNECTED);
    Connect(*m_serverIp, m_serverPort);
}

// The event comes last, so its listeners find the session fully reset and can connect from there.
// The address is kept for `reConnect`.
void SocketConnect::Closed() {
    VAZizev::Log("Closed ---------");
    link.reset();
    sendDataQueue.clear();
    IsFirstConnectError = IsFirstConnectSuc = IsHeartChecker = false;
    scoketState = STATE_DISCONNECT;
    WaitTimeManager::CancelWait(timeWait);
    Notification::Trigger(SessionEvents::SocketClose);
}

void SocketConnect::SocketFailed() {
    Closed();
    // `Closed` leaves `STATE_DISCONNECT`, in which no step retries; this state hands over to
    // `RetryLater`.
    scoketState = STATE_CONNECTFAILED;
}

void SocketConnect::Send(std::string text) { sendDataQueue.push_back(std::move(text)); }

bool SocketConnect::IsConnect() const { return link && link->IsConnected(); }

int32_t SocketConnect::Seed() const { return link ? link->Seed() : 0; }

std::vector<std::string> SocketConnect::CheckIP(const std::string& host) const {
    std::vector<std::string> addresses;
    for (const IpAddress& address : ResolveHallHost(host)) addresses.push_back(address.text);
    return addresses;
}

void SocketConnect::SendHeartBeatImmediate() { StartRoutine(HeartBeat::Instance()->SendHeartBeatImmediate()); }

std::vector<Callback>& SocketConnect::UpdateQueue() {
    static Lasting<std::vector<Callback>> actions;
    return *actions;
}

void SocketConnect::AddDelegate(Callback action) {
    UpdateQueue().push_back(std::move(action));
    NoUpdate = false;
}

void SocketConnect::sendGAQueue() {
    if (std::exchange(NoUpdate, true)) return;
    // The list is swapped out before it runs, so an action that adds another does not disturb the
    // loop. The new one waits for the next call.
    for (const Callback& action : std::exchange(UpdateQueue(), {})) {
        if (action) action();
    }
}

void SocketConnect::OnFixedStep() {
    TakeNews();
    if (scoketState == STATE_CONNECTFAILED) return RetryLater();
    if (IsFirstConnectSuc) return Announce();
    // A link's frames wait until its connection has been announced.
    if (scoketState != STATE_CONNECTSUCCESS) return;
    if (!m_lockState) DeliverOne();
    if (IsHeartChecker) CheckHeart();
    SendOne();
}

void SocketConnect::OnDestroy() {
    ComponentSingleton::OnDestroy();
    Closed();
}

void SocketConnect::TakeNews() {
    using Kind = HallLink::News::Kind;
    const std::optional<HallLink::News> news = link ? link->TakeNews() : std::nullopt;
    if (!news) return;

    scoketState = news->kind == Kind::Connected ? STATE_CONNECTSUCCESS : STATE_CONNECTFAILED;
    switch (news->kind) {
        case Kind::Connected:
            IsFirstConnectSuc = true;
            // The server's time to answer is measured afresh for each connection.
            StartCheckHeart();
            break;
        case Kind::TimedOut: IsFirstConnectError = true; break;
        case Kind::ConnectFailed:
            Log::Info("socket error {}", news->error);
            reconnectDelay = 0;
            break;
        case Kind::SendFailed: VAZizev::Log("send erro:{0}", news->error); break;
    }
}

void SocketConnect::RetryLater() {
    if (std::exchange(IsFirstConnectError, false)) {
        VAZizev::Log("socket首次连接失败");
        Notification::Trigger(SessionEvents::Connecting);
        GaManager::SendTecLog(GaEvent::BILOG_EVENT_SCOKET_FIXEDUPDATE_FAIL);
    }
    reconnectDelay += Clock::DeltaTime();
    // The delay must be exceeded: in steps of 0.5 s from zero, the fourth reaches 2.0 and waits,
    // and the fifth reconnects. The state is tested again because a listener of `Connecting` may
    // have changed it.
    if (reconnectDelay <= kRetryDelay || scoketState != STATE_CONNECTFAILED) return;
    reconnectDelay = 0;
    GaManager::SendTecLog(GaEvent::BILOG_EVENT_SCOKET_FIXEDUPDATE_RECONNECT);
    VAZizev::Log("弱网重连  reconnect--");
    reConnect();
}

void SocketConnect::Announce() {
    IsFirstConnectSuc = false;
    HeartBeat::Instance()->StopHeartBeat();
    GaManager::SendTecLog(GaEvent::BILOG_EVENT_SCOKET_FIXEDUPDATE_SUCCESS);
    // Emptied before the event, so that older texts are dropped while the "bind_user" that a
    // listener queues is kept.
    sendDataQueue.clear();
    Notification::Trigger(SessionEvents::EVENT_TYPE_SOCKET_SUCCESS);
}

void SocketConnect::DeliverOne() {
    const std::optional<Bytes> payload = link->TakePayload();
    if (!payload) return;
    // The view needs its explicit length, since "\0" alone would convert to an empty one and trim
    // nothing.
    const std::string text = TrimEnd(DecodeUtf8(*payload), std::string_view("\0", 1));
    // This is a plain search in the text, made only while waiting, so the event is raised at most
    // once per connection.
    if (IsHeartChecker && Contains(text, "user_info")) {
        IsHeartChecker = false;
        Notification::Trigger(SessionEvents::user_info);
    }
    Notification::Trigger(SessionEvents::RawMsg, {text});
}

void SocketConnect::StartCheckHeart() {
    IsHeartChecker = true;
    heart_delay = 0;
}

void SocketConnect::CheckHeart() {
    heart_delay += Clock::DeltaTime();
    // `DeliverOne` runs earlier in the step, so a "user_info" delivered in this very step still
    // counts.
    if (heart_delay > HEART_DELAY) SocketFailed();
}

void SocketConnect::SendOne() {
    // A listener of this step may have closed the session, or begun another.
    if (sendDataQueue.empty() || !isConnectSuccess() || !IsConnect()) return;
    const std::string text = std::move(sendDataQueue.front());
    sendDataQueue.pop_front();
    try {
        link->Send(text);
    } catch (const OverflowError& error) {
        // The text has left the queue and is not sent again; the next step starts counting towards
        // a reconnect.
        scoketState = STATE_CONNECTFAILED;
        return VAZizev::Log("send error : {0}", error.what());
    }
    if (Contains(text, "heart_beat")) return;
    VAZizev::Log("socket send==>{0}", TextForm(Member(TryParseJson(text).value_or(Json()), "cmd")));
}

}  // namespace Halmora
