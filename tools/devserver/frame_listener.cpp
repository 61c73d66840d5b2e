/*
 * Carries framed messages between the server and its TCP clients. One thread accepts connections,
 * and each connection has its own thread, which sends the seed and then passes every non-empty
 * payload to the handler under the server's lock. Replies go through SendFrame, where a fault may
 * drop, hold or spoil them before Write. The listener's own mutex guards just the list of
 * connections.
 */
#include "devserver/frame_listener.h"

#include "net/session/frame.h"
#include "platform/core/log.h"
#include "platform/crypto/cipher.h"
#include "platform/storage/compression.h"

namespace DevServer {

using namespace Platform;
namespace Frame = Halmora::Frame;

namespace {

// The game's generator is left alone, since a test in the same process may have seeded it.
int32_t NewSeed() {
    const Bytes bytes = SecureRandomBytes(2);
    // The header carries the seed in 16 bits, hence two bytes. 0x12 and 0x34 give 0x1234, or 4660;
    // a draw of 0 becomes 1.
    return std::max(1, bytes[0] << 8 | bytes[1]);
}

}  // namespace

Peer::Peer(std::unique_ptr<TcpSocket> socket, Faults& faults)
    : seed(NewSeed()), socket(std::move(socket)), faults(faults) {}

void Peer::SendText(const std::string& subject, std::string_view text) {
    SendFrame(subject, Frame::Serialize(seed, Deflate(AsBytes(text))));
}

void Peer::SendFrame(const std::string& subject, Bytes frame) {
    switch (faults.Take(subject)) {
        case Fault::None: return Write(frame);
        case Fault::Drop: return;
        // Held frames are joined in order, and Release sends them in one write. A later frame
        // without a fault does not wait for them and arrives first.
        case Fault::Stall: held.insert(held.end(), frame.begin(), frame.end()); return;
        case Fault::Cut: Write(ByteSpan(frame).first(frame.size() / 2)); return Close();
        // The header stays intact, so the client still reads the right length and receives a whole
        // frame whose payload is wrong.
        case Fault::Corrupt: Corrupt(std::span(frame).subspan(Frame::kHeaderSize)); return Write(frame);
    }
}

void Peer::Release() { Write(std::exchange(held, {})); }

void Peer::Write(ByteSpan bytes) {
    try {
        socket->Send(bytes);
    } catch (const SocketError&) {
        // The sender is not told. Closing the socket is meant to end the receiving loop of the
        // peer's thread, which then runs onClose.
        Close();
    }
}

FrameListener::FrameListener(std::recursive_mutex& serverMutex, Faults& faults, Handlers handlers)
    : serverMutex(serverMutex), faults(faults), handlers(std::move(handlers)) {}

std::vector<std::shared_ptr<Peer>> FrameListener::Peers() {
    // The shared pointers keep the peers alive after the lock is released, even if Accept removes
    // their connections meanwhile.
    const std::scoped_lock lock(mutex);
    std::vector<std::shared_ptr<Peer>> peers;
    for (const Connection& connection : connections) {
        if (connection.peer->IsOpen()) peers.push_back(connection.peer);
    }
    return peers;
}

void FrameListener::CloseAll() {
    for (const auto& peer : Peers()) peer->Close();
}

void FrameListener::Start() {
    acceptThread = std::jthread([this] { Guard("accepting connections", [this] { Accept(); }); });
}

void FrameListener::Stop() {
    listener.Close();
    // Assigning an empty thread joins the old one. After that no connection can be added, so
    // CloseAll misses none.
    acceptThread = {};
    CloseAll();
    // The threads are joined outside the lock, since their last handler may ask for the peers.
    std::list<Connection> ending;
    // Locals are destroyed in reverse order: the lock goes first, and then `ending` joins the
    // threads.
    const std::scoped_lock lock(mutex);
    ending.swap(connections);
}

void FrameListener::Accept() {
    while (std::unique_ptr<TcpSocket> socket = listener.Accept()) {
        if (isDown) continue;
        const std::scoped_lock lock(mutex);
        // Erasing a connection joins its thread. The flag is the last thing that thread sets, so
        // the join hardly waits.
        connections.remove_if([](const Connection& connection) { return connection.hasEnded.load(); });
        // The new thread keeps a reference to this element. A list leaves its elements in place
        // when others come and go, and when Stop swaps it.
        Connection& connection = connections.emplace_back(std::make_shared<Peer>(std::move(socket), faults));
        connection.thread = std::jthread([this, &connection] {
            Serve(*connection.peer);
            connection.hasEnded = true;
        });
    }
}

void FrameListener::Serve(Peer& peer) {
    try {
        ReceiveFrames(peer);
    } catch (const SocketError&) {
        // A client may hang up as it likes.
    } catch (const std::exception& error) {
        Log::Warning("Closed a connection: {}", error.what());
    }
    peer.Close();
    const std::scoped_lock lock(serverMutex);
    if (handlers.onClose) Guard("ending a connection", [&] { handlers.onClose(peer); });
}

void FrameListener::ReceiveFrames(Peer& peer) {
    std::array<uint8_t, Frame::kHeaderSize> header;
    Frame::WriteHeader(static_cast<uint16_t>(peer.seed), header);
    peer.Write(header);

    while (peer.socket->ReceiveAll(header)) {
        Bytes payload(Frame::ReadHeader(header));
        if (payload.empty()) continue;
        if (!peer.socket->ReceiveAll(payload)) return;
        // Taken only once the whole payload is here, so a slow client does not hold up the server.
        const std::scoped_lock lock(serverMutex);
        handlers.onFrame(peer, std::move(payload));
    }
}

}  // namespace DevServer
