#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "framework/core/component_singleton.h"
#include "net/session/session_events.h"
#include "net/vocabulary.h"

namespace Halmora {

class HallLink;

// Scripts know it by this spelling.
enum class SCOKETSTATE : int32_t {
    STATE_NONE,
    STATE_CONNECTING,
    STATE_CONNECTSUCCESS,
    STATE_CONNECTFAILED,  ///< The session tries again by itself, every two seconds.
    STATE_DISCONNECT,     ///< It stays closed until someone connects it.
};

/// The hall's one session with its server. Main thread only; its events are in session_events.h.
///
/// Each fixed step delivers at most one received text and sends at most one queued text. A server that hangs up changes
/// no state here: it is `HeartBeat` that notices the silence.
class SocketConnect : public VelKit::ComponentSingleton<SocketConnect> {
public:
    /// The seconds that the server has for its "user_info".
    static constexpr int32_t HEART_DELAY = 3;

    SocketConnect();
    ~SocketConnect() override;

    /// Closes the current session first.
    void Connect(std::string host, int32_t port);
    /// Does nothing before the first `Connect`, or while connecting.
    void reConnect();
    void DisConnect() { Closed(); }
    /// Ends the session at any stage, without waiting for the peer, and drops both queues.
    void Closed();
    /// Closes the session so that it tries again.
    void SocketFailed();

    /// What is queued before a connection is announced is never sent.
    void Send(std::string text);
    /// While locked, received texts wait. Sending goes on.
    void setLockState(bool isLocked) { m_lockState = isLocked; }

    SCOKETSTATE State() const { return scoketState; }
    bool isConnectSuccess() const { return scoketState == SCOKETSTATE::STATE_CONNECTSUCCESS; }
    /// Whether the socket itself is open.
    bool IsConnect() const;
    /// Zero while there is no session.
    int32_t Seed() const;

    /// The host's addresses, best first. It blocks, and throws `SocketError`.
    std::vector<std::string> CheckIP(const std::string& host) const;

    /// Runs the heartbeat's probe.
    void SendHeartBeatImmediate();

    /// Actions that scripts leave for later. `sendGAQueue` runs them, if `AddDelegate` was called since its last run.
    static std::vector<Callback>& UpdateQueue();
    void AddDelegate(Callback action);
    void sendGAQueue();

    void OnFixedStep() override;
    void OnDestroy() override;

private:
    void StartCheckHeart();
    void TakeNews();
    void RetryLater();
    void Announce();
    void DeliverOne();
    void CheckHeart();
    void SendOne();

    std::unique_ptr<HallLink> link;
    std::deque<std::string> sendDataQueue;
    Platform::RoutineHandle timeWait;
    std::optional<std::string> m_serverIp;
    int32_t m_serverPort = 0;
    SCOKETSTATE scoketState = SCOKETSTATE::STATE_NONE;
    bool m_lockState = false;
    bool NoUpdate = true;
    bool IsFirstConnectError = false;  ///< An attempt ran out of time, and that is not yet reported.
    bool IsFirstConnectSuc = false;    ///< An attempt succeeded, and that is not yet announced.
    bool IsHeartChecker = false;       ///< The session waits for "user_info".
    float reconnectDelay = 0;
    float heart_delay = 0;
};

}  // namespace Halmora
