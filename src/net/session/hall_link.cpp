/*
 * Runs one hall connection on two threads that share three queues under one mutex. The receiving
 * thread connects, reads the seed, reports the outcome, and then turns incoming bytes into
 * payloads; the sending thread writes out the frames that `Send` queued. The owner polls
 * `TakeNews` and `TakePayload`. `Send` scrambles with the seed, so it belongs after the
 * `Connected` news.
 */
#include "net/session/hall_link.h"

#include "framework/core/logging.h"
#include "framework/events/notification.h"
#include "net/session/data_holder.h"
#include "net/session/frame.h"
#include "net/session/session_events.h"

namespace Halmora {

using namespace Platform;
using VelKit::VAZizev;

namespace {

constexpr float kConnectLimit = 6;
constexpr size_t kSeedReadSize = 4096;
constexpr size_t CacheSize = 0x8000;

// Does not lock; the caller holds the mutex.
template <class T>
std::optional<T> TakeFront(std::deque<T>& queue) {
    if (queue.empty()) return {};
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

std::vector<IpAddress> ResolveHallHost(const std::string& host, std::stop_token stop) {
    std::vector<IpAddress> addresses = ResolveHost(host, stop);
    VAZizev::Log(addresses.front().isV6 ? "Connect InterNetworkV6" : "Connect InterNetworkV4");
    return addresses;
}

// The threads are the last members, so all that they use exists before they start, and they are
// joined before any of it is destroyed.
HallLink::HallLink(std::string host, int port)
    : sendThread([this](std::stop_token stop) { SendFrames(stop); }),
      receiveThread([this, host = std::move(host), port](std::stop_token stop) {
          if (Open(host, port, stop)) ReceiveFrames(stop);
      }) {}

HallLink::~HallLink() {
    // The stop comes before the close, so that `ReceiveFrames` can tell the resulting error from a
    // real failure and does not log it. The sending thread gets its stop from its own destructor.
    receiveThread.request_stop();
    socket.Close();
}

std::optional<HallLink::News> HallLink::TakeNews() {
    const std::scoped_lock lock(mutex);
    return TakeFront(news);
}

std::optional<Bytes> HallLink::TakePayload() {
    const std::scoped_lock lock(mutex);
    return TakeFront(dataQueue);
}

void HallLink::Send(std::string_view text) {
    // Done before locking: an oversized text throws with the queue untouched, and scrambling holds
    // up neither thread.
    Bytes frame = Frame::Serialize(seed, AsBytes(text));
    const std::scoped_lock lock(mutex);
    frames.push_back(std::move(frame));
    hasFrames.notify_one();
}

void HallLink::Report(News::Kind kind, std::string error) {
    const std::scoped_lock lock(mutex);
    news.push_back({kind, std::move(error)});
}

bool HallLink::Open(const std::string& host, int port, std::stop_token stop) {
    try {
        socket.Connect(ResolveHallHost(host, stop).front().text, port, {.connectLimit = kConnectLimit});
        seed = ReadSeed();
    } catch (const std::exception& error) {
        const auto* failure = dynamic_cast<const SocketError*>(&error);
        Report(failure && failure->code == ETIMEDOUT ? News::Kind::TimedOut : News::Kind::ConnectFailed, error.what());
        return false;
    }
    VAZizev::Log("socket建立连接成功。");
    // Reported only once `seed` is set, so whoever sees this news can rely on the seed.
    Report(News::Kind::Connected);
    return true;
}

// Whatever the server sends along with its seed is no frame, and is dropped.
int32_t HallLink::ReadSeed() {
    std::array<uint8_t, kSeedReadSize> greeting;
    // TCP may deliver the four digits in pieces, say one and then three.
    for (size_t filled = 0; filled < Frame::kHeaderSize;) {
        const size_t count = socket.Receive(std::span(greeting).subspan(filled));
        if (count == 0) throw IoError("The connection ended before its seed");
        filled += count;
    }
    return Frame::ReadHeader(std::span(greeting).first<Frame::kHeaderSize>());
}

void HallLink::ReceiveFrames(std::stop_token stop) {
    try {
        DataHolder holder(seed);
        Bytes bytes(CacheSize);
        while (const size_t count = socket.Receive(bytes)) {
            holder.PushData(ByteSpan(bytes).first(count));
            while (std::optional<DataHolder::Received> frame = holder.TakeFrame()) {
                if (stop.stop_requested()) return;
                // Triggered without the mutex, as listeners run right here and may call back into
                // the link. Keep-alives count too, though they queue no payload.
                VelKit::Notification::Trigger(SessionEvents::MSG_HEART_BEAT);
                const std::scoped_lock lock(mutex);
                if (frame->payload) dataQueue.push_back(std::move(*frame->payload));
            }
        }
        socket.Close();
    } catch (const std::exception& error) {
        if (!stop.stop_requested()) VAZizev::Log("Failed to clientSocket error. {0}", Summary(error));
    }
}

void HallLink::SendFrames(std::stop_token stop) {
    try {
        std::unique_lock lock(mutex);
        // After a stop, `wait` still returns true while frames are left, so the loop ends when the
        // queue is empty or a send throws.
        while (hasFrames.wait(lock, stop, [this] { return !frames.empty(); })) {
            const Bytes frame = *TakeFront(frames);
            // A send may block, and the main thread must be able to queue and take meanwhile.
            lock.unlock();
            socket.Send(frame);
            lock.lock();
        }
    } catch (const std::exception& error) {
        Report(News::Kind::SendFailed, error.what());
    }
}

}  // namespace Halmora
