#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <thread>

#include "fishing/shell/net/net_coder.h"
#include "platform/socket/tcp_socket.h"

namespace Fish {

/// Frames that wait to leave in one write.
struct NetBuffer {
    static constexpr size_t kCapacity = 16'384;
    static constexpr size_t kReserve = 512;

    /// Whether a further frame may start in it.
    bool available() const { return size < kCapacity - kReserve; }

    std::array<uint8_t, kCapacity> data;
    size_t size = 0;
};

/// One connection to the game server, with a thread that connects and receives, and one that sends. It is never used
/// for a second connection.
///
/// A message is encoded inside the call that queues it, so it goes under the keys in force at that moment. Queuing and
/// destruction belong to the main thread; destruction waits for both threads.
class NetSocket {
public:
    /// They run on the socket's threads, one at a time, and never once `Stop` has returned.
    struct Callbacks {
        std::function<void(bool success)> cbConnect;  ///< Success means that the seed has come.
        std::function<void(JsonObject)> cbRecv;
        std::function<void()> cbError;  ///< A write failed.
        std::function<void()> cbClose;  ///< The server closed, or a read failed.
    };

    NetSocket(std::string server, int port, Callbacks callbacks);
    ~NetSocket();

    /// Takes a JSON text or a binary record; one that no buffer can hold is dropped, with a warning. The keys change
    /// before it can leave, so even the fastest reply is read under the new ones.
    void Send(Platform::ByteSpan message, KeySwitch afterwards = {});
    /// Adds a key to the ring, tells the server, and from then on sends under it.
    void UpgradeProtocol(std::string_view uuid);

    /// Ends the connection, or the attempt, and drops what is queued. Any thread may call it, also from a callback.
    void Stop();
    /// It was stopped, or has reported its end.
    bool HasEnded() const { return hasEnded; }

private:
    void ConnectAndReceive();
    bool Connect();
    void ReceiveFrames();
    void Deliver(std::span<uint8_t> payload);
    void SendBuffers();
    /// The caller holds `sendMutex`.
    bool Queue(Platform::ByteSpan message);

    /// Runs the report unless the connection has ended.
    void Report(const std::function<void()>& report);
    /// Only the first end is reported.
    void End(const std::function<void()>& report);

    const std::string server;
    const int port;
    const Callbacks callbacks;
    Platform::TcpSocket socket;
    NetCoder coder;

    std::recursive_mutex reportMutex;  ///< Held during each report, and taken before `sendMutex`.
    std::atomic<bool> hasEnded = false;

    // Buffers move between the lists by splicing, so a connection that has warmed up allocates nothing to send.
    std::mutex sendMutex;
    std::condition_variable sendEvent;
    std::list<NetBuffer> sendBufferList;
    std::list<NetBuffer> idleBufferList;

    std::jthread recvThread;  ///< It starts the send thread, and outlives it.
};

}  // namespace Fish
