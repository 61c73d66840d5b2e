#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/socket/tcp_socket.h"

namespace Halmora {

/// One connection to the hall server, with the two threads that serve it: one connects and then receives, the other
/// sends. They only leave results here for the main thread to take, so nothing of a link outlives it.
class HallLink {
public:
    struct News {
        enum class Kind { Connected, TimedOut, ConnectFailed, SendFailed };

        Kind kind;
        std::string error;
    };

    /// Starts to connect.
    HallLink(std::string host, int port);
    /// Returns at once, whatever the threads are waiting for.
    ~HallLink();

    bool IsConnected() const { return socket.IsConnected(); }
    /// Zero until it has come.
    int32_t Seed() const { return seed; }

    std::optional<News> TakeNews();
    /// The oldest payload that was received, unscrambled and inflated.
    std::optional<Platform::Bytes> TakePayload();

    /// Frames the text and hands it to the sending thread. Throws `OverflowError` when it is too long.
    void Send(std::string_view text);

private:
    bool Open(const std::string& host, int port, std::stop_token stop);
    int32_t ReadSeed();
    void ReceiveFrames(std::stop_token stop);
    void SendFrames(std::stop_token stop);
    void Report(News::Kind kind, std::string error = {});

    Platform::TcpSocket socket;
    std::atomic<int32_t> seed = 0;

    std::mutex mutex;
    std::condition_variable_any hasFrames;
    std::deque<News> news;
    std::deque<Platform::Bytes> dataQueue;
    std::deque<Platform::Bytes> frames;

    std::jthread sendThread;
    std::jthread receiveThread;
};

/// The addresses of a host, with a log line about the family of the first. A stop ends the wait.
std::vector<Platform::IpAddress> ResolveHallHost(const std::string& host, std::stop_token stop = {});

}  // namespace Halmora
