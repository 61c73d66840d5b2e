/*
 * Runs TcpSocket and TcpListener against each other over loopback. One shared exchange, used by
 * name and over IPv6, sends a mebibyte from the listener's side and then checks how the client
 * learns that the stream is over. The other tests read the error number of calls that fail, or
 * close a socket or listener while another thread is blocked in it.
 */
#include <future>

#include <gmock/gmock.h>
#include <netinet/in.h>

#include "platform/socket/tcp_listener.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using namespace testing;

auto FailsWith(int code) { return Throws<SocketError>(Field(&SocketError::code, code)); }

/// The error number of a call; zero when it ends normally.
template <class Call>
int CodeOf(Call call) {
    try {
        call();
        return 0;
    } catch (const SocketError& error) {
        return error.code;
    }
}

void ExpectToCarryMoreThanItsBuffers(TcpListener& listener, const std::string& host) {
    Bytes sent(1 << 20);
    // The period of 251 shares no factor with the buffer size, so a lost or repeated block shows:
    // 32768 % 251 is 138, which puts the bytes after it out of step.
    for (size_t i = 0; i < sent.size(); ++i) sent[i] = i % 251;
    TcpSocket client;
    client.Connect(host, listener.Port(), {.keepAlive = true, .bufferSize = 32768});
    // Sending runs on a second thread because a mebibyte outgrows the buffers, so Send has to wait
    // until the client reads.
    const std::jthread server([&] { listener.Accept()->Send(sent); });

    Bytes received(sent.size());
    EXPECT_TRUE(client.ReceiveAll(received));
    EXPECT_TRUE(received == sent);
    EXPECT_EQ(client.Receive(received), 0);
    EXPECT_FALSE(client.IsConnected());
    // Writing to a peer that has gone is an error, not a signal.
    EXPECT_THROW(for (;;) client.Send(sent), SocketError);
}

TEST(Tcp, ReachesAHostByName) {
    TcpListener listener;
    ExpectToCarryMoreThanItsBuffers(listener, "localhost");
}

TEST(Tcp, SpeaksIpv6) {
    std::optional<TcpListener> listener;
    if (CodeOf([&] { listener.emplace(0, "::1"); }) != 0) GTEST_SKIP() << "This machine has no IPv6 loopback";
    ExpectToCarryMoreThanItsBuffers(*listener, "::1");
}

TEST(Tcp, SaysWhyItFailed) {
    EXPECT_THAT([] { TcpSocket().Connect("127.0.0.1", 1); }, FailsWith(ECONNREFUSED));
    EXPECT_THAT([] { TcpSocket().Connect("127.0.0.1", 65536); }, FailsWith(EINVAL));
    EXPECT_THAT([] { TcpSocket().Connect("", 80); }, FailsWith(EHOSTUNREACH));
    EXPECT_THAT([] { TcpSocket().Send(AsBytes("x")); }, FailsWith(ENOTCONN));
    EXPECT_THAT([] { TcpListener().Accept(0.01f); }, FailsWith(ETIMEDOUT));
}

TEST(Tcp, ClosingEndsEveryWaitingCall) {
    TcpListener silent;
    TcpListener idle;
    TcpSocket client;
    client.Connect("127.0.0.1", silent.Port());
    Bytes buffer(1);
    auto receiving = std::async([&] { return client.Receive(buffer); });
    auto sending = std::async([&] {
        return CodeOf([&] {
            for (const Bytes piece(1 << 20);;) client.Send(piece);
        });
    });
    auto accepting = std::async([&] { return idle.Accept(); });
    // Nobody accepts on this listener or reads from it, so the buffers fill and Send blocks; still
    // waiting after 50 ms shows that Close has a blocked call to end.
    EXPECT_EQ(sending.wait_for(50ms), std::future_status::timeout);

    client.Close();
    idle.Close();
    EXPECT_EQ(receiving.get(), 0);
    EXPECT_EQ(sending.get(), ECANCELED);
    EXPECT_EQ(accepting.get(), nullptr);
}

TEST(Tcp, ClosingEndsAConnectThatGetsNoAnswer) {
    // A listener whose queue is full ignores further callers.
    const Descriptor full(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(full.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(full.Number(), 0);
    // Port 0 let the kernel choose, so the real port has to be read back.
    getsockname(full.Number(), reinterpret_cast<sockaddr*>(&address), &size);
    const int port = ntohs(address.sin_port);
    const auto callBriefly = [&] { TcpSocket().Connect("127.0.0.1", port, {.connectLimit = 0.05f}); };
    // Each call either takes a place in the queue or times out after 0.05 s; the first timeout
    // shows that the queue is full, and the test fails if 17 calls bring none.
    for (int callers = 0; CodeOf(callBriefly) != ETIMEDOUT; ++callers) ASSERT_LT(callers, 16);

    TcpSocket client;
    auto connecting = std::async([&] { return CodeOf([&] { client.Connect("127.0.0.1", port); }); });
    EXPECT_EQ(connecting.wait_for(50ms), std::future_status::timeout);
    client.Close();
    EXPECT_EQ(connecting.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(connecting.get(), ECANCELED);
}

}  // namespace
}  // namespace Platform
