#pragma once

#include <any>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "devserver/faults.h"
#include "platform/socket/tcp_listener.h"

namespace DevServer {

/// One client of a `FrameListener`. Use it under the server's lock. Writing to one that has gone does nothing.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    Peer(std::unique_ptr<Platform::TcpSocket> socket, Faults& faults);

    /// Compresses, scrambles and frames the text. Faults know it by the subject.
    void SendText(const std::string& subject, std::string_view text);
    /// Sends a whole frame as it stands, but for the faults.
    void SendFrame(const std::string& subject, Platform::Bytes frame);
    /// Sends the frames that a stall has held back.
    void Release();

    void Close() { socket->Close(); }
    bool IsOpen() const { return socket->IsConnected(); }

    int32_t seed;    ///< Drawn for each connection, and never zero. A protocol may switch it.
    std::any state;  ///< The area's own.

private:
    friend class FrameListener;

    void Write(Platform::ByteSpan bytes);

    std::unique_ptr<Platform::TcpSocket> socket;
    Faults& faults;
    Platform::Bytes held;
};

/// Accepts connections on a free loopback port, sends each its seed and nothing more, and cuts what comes into frames.
class FrameListener {
public:
    /// They run under the server's lock. A peer whose handler throws is closed.
    struct Handlers {
        std::function<void(Peer&, Platform::Bytes payload)> onFrame;  ///< The payload is still scrambled.
        std::function<void(Peer&)> onClose;                           ///< May be empty.
    };

    FrameListener(std::recursive_mutex& serverMutex, Faults& faults, Handlers handlers);

    int Port() const { return listener.Port(); }

    /// Those that are open.
    std::vector<std::shared_ptr<Peer>> Peers();
    void CloseAll();

    /// While it is down, a new connection is closed before its seed.
    std::atomic<bool> isDown = false;

    /// For the server, which does not hold its lock while it stops this.
    void Start();
    void Stop();

private:
    struct Connection {
        std::shared_ptr<Peer> peer;
        std::atomic<bool> hasEnded = false;
        std::jthread thread;
    };

    void Accept();
    void Serve(Peer& peer);
    void ReceiveFrames(Peer& peer);

    std::recursive_mutex& serverMutex;
    Faults& faults;
    Handlers handlers;
    Platform::TcpListener listener;
    std::mutex mutex;  ///< Of `connections`, so that `Stop` can end a write that blocks under the server's lock.
    std::list<Connection> connections;
    std::jthread acceptThread;
};

}  // namespace DevServer
