#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "fishing/shell/listener_map.h"

namespace Fish {

class ClientRecord;
class NetSocket;

/// The connection to the game server, as the rules see it. See docs/wire.md. Main thread only.
///
/// Messages reach their listeners in the root's pump, and binary records arrive as JSON too. The end of a connection by
/// the server is the message {"cmd": "socket_closed"}; every other change is a "SOCKET_..." event on `EventCenter`.
/// Keeping alive and reconnecting are the rules' business.
class NetCenter {
public:
    using Listener = Delegate<void(const Json& message)>;

    static NetCenter& inst();

    NetCenter();
    ~NetCenter();

    /// Ends the current connection quietly, and makes a new one in the background.
    static void Connect(const std::string& server, int port);
    /// Nothing is reported, now or later.
    static void Close();
    /// Drops the messages that have come but are not dispatched yet.
    static void Clear();

    /// The key is that of `Utils::GetCmdAction`. A listener that is registered again moves to the end of its chain.
    static void Listen(std::string_view cmd, Listener cb);
    static void Ignore(std::string_view cmd, const Listener& cb);
    static void ClearAllEvent();

    // Until the seed has come, and after the end, these send nothing and post "SOCKET_NOT_CONNECTED".

    /// A "bind_user" gains the key setup that its "bind_flag" asks for, and then switches the keys. It throws, without
    /// sending, when its parameters do not allow that.
    static void Send(JsonObject jobj);
    /// An empty text is a keep-alive.
    static void SendHotMessage(std::string_view json);

    static void FireVerify(int64_t userId, int64_t tableId, int32_t seatId, int32_t weaponId, float x, float y,
                           int32_t bulletId);
    static void TurretFireVerify(int64_t userId, int64_t tableId, int32_t seatId, int32_t weaponId, float x, float y,
                                 int32_t bulletId, int32_t bulletType);
    static void CatchVerify(int64_t userId, int64_t tableId, int32_t seatId, int32_t bulletId, int32_t weaponId,
                            int32_t fishId, float dirx, float diry);
    static void CatchVerify2(int64_t userId, int64_t tableId, int32_t seatId, int32_t bulletId, int32_t weaponId,
                             int32_t fishId, float dirx, float diry);
    static void TurretCatchVerify(int64_t userId, int64_t tableId, int32_t seatId, int32_t bulletId, int32_t weaponId,
                                  int32_t fishId, float dirx, float diry);
    static void TurretCatchVerify2(int64_t userId, int64_t tableId, int32_t seatId, int32_t bulletId, int32_t weaponId,
                                   int32_t fishId, float dirx, float diry);
    static void UpgradeProtocol(std::string_view uuid);

    /// The rules connect when they are ready, so there is nothing to start.
    void Start() {}
    /// The pump, once a frame. A listener that throws is logged, and the next message is dispatched.
    void Update();

    std::string bindCode;  ///< Hexadecimal digits that the next "bind_user" carries, encrypted.
    std::string nonce;     ///< For the rules.

private:
    /// Null, and reported, unless messages can be sent.
    static NetSocket* ReadySocket();
    static void SendRecord(const ClientRecord& record);
    void Disconnect();
    std::optional<Json> TakeMessage();

    // The socket calls these on its own threads.
    void OnConnect(bool success);
    void OnRecv(Json message);
    void OnClose();
    void OnError();

    ListenerMap<const Json&> msgs;
    std::atomic<bool> ready = false;
    std::mutex queueMutex;
    std::deque<Json> queue;
    std::unique_ptr<NetSocket> netSocket;
};

}  // namespace Fish
