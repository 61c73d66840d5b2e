/*
 * Times taking framed, compressed messages out of a DataHolder against inflating the same payloads
 * directly with zlib. Traffic makes the messages and keeps both the bare payloads and the stream
 * of frames. Receive pushes that stream in pieces and drains the finished frames, while
 * InflateOnly does without the framing.
 */
#include <random>

#include <fmt/format.h>
#include <zlib.h>

#include "harness.h"
#include "net/session/data_holder.h"
#include "net/session/frame.h"
#include "platform/storage/compression.h"

namespace {

using namespace Halmora;
using namespace Platform;

constexpr int32_t kSeed = 0x1A2B;
/// What the session's receive buffer holds.
constexpr size_t kReadSize = 0x8000;

/// Hall messages whose sizes are spread evenly on a logarithmic scale.
struct Traffic {
    Traffic(int count, double smallest, double largest) {
        // The fixed seed makes the same messages for both sides and for every run.
        std::mt19937 random(1);
        for (int index = 0; index < count; ++index) {
            // With 1000 messages from 100 to 10,000, message 500 gets 100 * 100^0.5 = 1000 bytes.
            const double size = smallest * std::pow(largest / smallest, double(index) / count);
            std::string text = R"({"cmd":"game","result":{"action":"ub_data","udatas":[)";
            while (text.size() < size)
                text += fmt::format(R"({{"userId":{},"chip":"{}"}},)", random() % 1'000'000, random());
            // The loop above stops only once the text is long enough, so this just cuts it, often
            // in the middle of a record.
            text.resize(static_cast<size_t>(size));
            const Bytes frame = Frame::Serialize(kSeed, payloads.emplace_back(Deflate(AsBytes(text))));
            stream.insert(stream.end(), frame.begin(), frame.end());
        }
    }

    std::vector<Bytes> payloads;
    Bytes stream;
};

void Receive(benchmark::State& state, const Traffic& traffic, size_t readSize) {
    DataHolder holder(kSeed);
    const ByteSpan stream = traffic.stream;
    for (auto _ : state) {
        // With a read size of SIZE_MAX the first step already passes the end, so the whole stream
        // goes in as one piece.
        for (size_t at = 0; at < stream.size(); at += readSize) {
            holder.PushData(stream.subspan(at, std::min(readSize, stream.size() - at)));
            while (const auto frame = holder.TakeFrame()) benchmark::DoNotOptimize(frame->payload.value().data());
        }
    }
}

/// One inflater and one buffer serve every payload.
void InflateOnly(benchmark::State& state, const Traffic& traffic) {
    z_stream stream{};
    inflateInit(&stream);
    // Larger than the biggest text of 10,000 bytes, so a single inflate call can finish each
    // payload.
    Bytes text(1 << 16);
    for (auto _ : state) {
        for (const Bytes& payload : traffic.payloads) {
            // Resetting keeps the inflater's memory, so no payload pays for a new one.
            inflateReset(&stream);
            stream.next_in = const_cast<uint8_t*>(payload.data());
            stream.avail_in = payload.size();
            stream.next_out = text.data();
            stream.avail_out = text.size();
            if (inflate(&stream, Z_FINISH) != Z_STREAM_END) state.SkipWithError("A payload does not inflate");
        }
    }
    inflateEnd(&stream);
}

Bench::Ratio Receiving(std::string name, int count, double smallest, double largest, size_t readSize) {
    return {std::move(name), 1.5,
            [=](benchmark::State& state) {
                // The braces build a Traffic that lives until the call returns, and it is ready
                // before the timed loop starts.
                Receive(state, {count, smallest, largest}, readSize);
            },
            [=](benchmark::State& state) {
                InflateOnly(state, {count, smallest, largest});
            }};
}

const Bench::Ratio kMixed = Receiving("net.receive/mixed", 1000, 100, 10'000, kReadSize);
// Every frame arrives in one read, so that a buffer that moved what is left after each frame would show.
const Bench::Ratio kSmall = Receiving("net.receive/small", 5000, 100, 100, SIZE_MAX);

}  // namespace
