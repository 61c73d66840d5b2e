/*
 * Runs one TCP connection on two threads. The receive thread connects, takes the seed, starts the
 * send thread and then reads frames until the end. `Send` and `UpgradeProtocol` encode into
 * buffers under `sendMutex`, and the send thread empties those. Reports go out under `reportMutex`
 * and only until `hasEnded` is set, so the first end is the one that counts.
 */
#include "fishing/shell/net/net_socket.h"

#include "fishing/shell/event_center.h"
#include "fishing/shell/game_logger.h"
#include "fishing/shell/net/crypto_utility.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr TcpOptions kOptions{.keepAlive = true, .bufferSize = 32'768};

}  // namespace

// The thread uses the other members at once, so they must be declared before `recvThread`.
NetSocket::NetSocket(std::string server, int port, Callbacks callbacks)
    : server(std::move(server)),
      port(port),
      callbacks(std::move(callbacks)),
      recvThread([this] { ConnectAndReceive(); }) {}

NetSocket::~NetSocket() { Stop(); }

void NetSocket::Send(ByteSpan message, KeySwitch afterwards) {
    const std::scoped_lock lock(sendMutex);
    // `Queue` encodes at once, with the old keys. The lock is held over both steps, so no other
    // message slips in between, and a dropped message changes no key.
    if (Queue(message)) coder.Switch(std::move(afterwards));
}

void NetSocket::UpgradeProtocol(std::string_view uuid) {
    const std::scoped_lock lock(sendMutex);
    const int index = coder.AddKey(uuid);
    const std::string secret = CryptoUtility::EncryptHexNumber(uuid, index);
    // One byte for the slot, three zero bytes, the secret's length in four hexadecimal digits, and
    // the secret; 256 digits are announced as "0100". A slot is at most 127, so it fits the one
    // character.
    const std::string record = fmt::format("{:c}{}{:04x}{}", index, std::string(3, '\0'), secret.size(), secret);
    // Only the sending side changes here. The receiving side follows when the server's
    // "upgrade_protocol" reaches `NetCoder::Decode`.
    if (Queue(AsBytes(record))) coder.ApplySendKey(index);
}

// The caller must hold `sendMutex`. Messages share the last buffer while they fit, and so leave in
// one call.
bool NetSocket::Queue(ByteSpan message) {
    const size_t length = NetCoder::kHeaderSize + message.size();
    if (length > NetBuffer::kCapacity) {
        GameLogger::LogWarningFormat("NetSocket dropped a message of {0} bytes, which is too long", message.size());
        return false;
    }
    const auto hasRoom = [length](const NetBuffer& last) {
        return last.available() && last.size + length <= NetBuffer::kCapacity;
    };
    if (sendBufferList.empty() || !hasRoom(sendBufferList.back())) {
        if (idleBufferList.empty()) {
            GameLogger::Info("NetBuffer create new");
            idleBufferList.emplace_back();
        }
        // Moves the list node, so no buffer is copied. Its size is still that of its last use,
        // hence the reset.
        sendBufferList.splice(sendBufferList.end(), idleBufferList, idleBufferList.begin());
        sendBufferList.back().size = 0;
    }
    NetBuffer& buffer = sendBufferList.back();
    buffer.size += coder.Encode(message, std::span(buffer.data).subspan(buffer.size));
    sendEvent.notify_one();
    return true;
}

void NetSocket::Stop() {
    // Waits for a report that is running, and none starts afterwards. `End` calls this and
    // `Report` with the mutex held, so it must be recursive.
    const std::scoped_lock reporting(reportMutex);
    if (hasEnded.exchange(true)) return;
    GameLogger::LogWarning("Stop Stop Stop");
    socket.Close();

    // Taken after `hasEnded` is set, so the send thread cannot miss the wake-up between its check
    // and its wait. Messages not yet taken are dropped.
    const std::scoped_lock sending(sendMutex);
    sendBufferList.clear();
    sendEvent.notify_one();
}

void NetSocket::Report(const std::function<void()>& report) {
    const std::scoped_lock lock(reportMutex);
    if (!hasEnded) report();
}

// With one lock over both steps, the other thread's report comes too late and is left out.
void NetSocket::End(const std::function<void()>& report) {
    const std::scoped_lock lock(reportMutex);
    Report(report);
    Stop();
}

void NetSocket::ConnectAndReceive() {
    GameLogger::Info("NetCenter.BeginConnect");
    if (!Connect()) return;
    Report([] { EventCenter::Post(Events::SOCKET_CONNECT_FINISH); });

    // Declared outside the `try`, because its destructor joins. By then `End` has woken the
    // thread; joined any earlier, it could wait forever.
    std::jthread sendThread;
    try {
        // The first header carries the seed, not a length. If the connection ends before it,
        // `cbConnect` is not called, but `cbClose` is.
        if (std::array<uint8_t, NetCoder::kHeaderSize> header; socket.ReceiveAll(header)) {
            // Must come before `cbConnect`, after which the main thread may encode its first
            // message.
            coder.Switch({.seed = NetCoder::DecodeNumber(header)});
            sendThread = std::jthread([this] { SendBuffers(); });
            Report([this] { callbacks.cbConnect(true); });
            ReceiveFrames();
        }
    } catch (const SocketError&) {
        // A failed read ends the connection as a close does.
    } catch (...) {
        LogCurrentException("receiving from the game server");
    }
    End(callbacks.cbClose);
}

bool NetSocket::Connect() {
    try {
        socket.Connect(server, port, kOptions);
        return true;
    } catch (const std::exception& error) {
        Report([&] {
            GameLogger::LogWarningFormat("ConnectCallback EndConnect exception {0}", error.what());
            callbacks.cbConnect(false);
            // Set while the report's lock is held, so a later `Stop` returns at once.
            hasEnded = true;
        });
        return false;
    }
}

void NetSocket::ReceiveFrames() {
    Bytes recvBuffer(Halmora::Frame::kMaxPayload);
    for (std::array<uint8_t, NetCoder::kHeaderSize> header; socket.ReceiveAll(header);) {
        const std::span<uint8_t> payload = std::span(recvBuffer).first(NetCoder::DecodeNumber(header));
        // A length of 0 is a heartbeat and has nothing to decode.
        if (payload.empty()) {
            Report([] { EventCenter::Post(Events::SOCKET_RECV_HEARTBEAT); });
        } else if (socket.ReceiveAll(payload)) {
            Deliver(payload);
        } else {
            // The connection ended within a payload, and the partial frame is dropped.
            return;
        }
    }
}

void NetSocket::Deliver(std::span<uint8_t> payload) {
    std::optional<JsonObject> message;
    try {
        message = coder.Decode(payload);
    } catch (const Error& error) {
        GameLogger::LogWarningFormat("NetSocket dropped a payload of {0} bytes: {1}", payload.size(), error.what());
    }
    if (message) Report([&] { callbacks.cbRecv(std::move(*message)); });
}

void NetSocket::SendBuffers() {
    try {
        // `leaving` outlives each round: the buffers sent in one go back to the idle list at the
        // start of the next.
        for (std::list<NetBuffer> leaving;;) {
            {
                std::unique_lock lock(sendMutex);
                idleBufferList.splice(idleBufferList.end(), leaving);
                sendEvent.wait(lock, [this] { return hasEnded || !sendBufferList.empty(); });
                if (hasEnded) return;
                // `leaving` is empty after the splice, so the swap empties the shared list.
                // Sending then runs without the lock, and callers need not wait for the network.
                leaving.swap(sendBufferList);
            }
            for (const NetBuffer& buffer : leaving) socket.Send(ByteSpan(buffer.data).first(buffer.size));
        }
    } catch (const SocketError& error) {
        End([&] {
            GameLogger::LogWarningFormat("Close socket by SendOnce Exception {0} errorCode={1}", error.what(),
                                         error.code);
            callbacks.cbError();
        });
    }
}

}  // namespace Fish
