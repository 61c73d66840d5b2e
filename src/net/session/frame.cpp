#include "net/session/frame.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/core/error.h"
#include "platform/core/lasting.h"

namespace Halmora {

using namespace Platform;

namespace {

constexpr size_t kStates = 0x8000;
constexpr size_t kStride = 6;

/// The masks that follow from one state, and the state after them.
struct Stride {
    std::array<uint8_t, kStride> masks;
    uint16_t next;
};

uint8_t NextMask(uint32_t& state) { return std::exchange(state, FTCode::nvrand(state)) % 255; }

/// Each step waits for the one before, which makes a short message cost half as much again as inflating it. But there
/// are few states, and streams soon run into the same short cycles, so a table takes several steps at once.
const std::vector<Stride>& Strides() {
    static Lasting<std::vector<Stride>> strides([] {
        std::vector<Stride> table(kStates);
        for (uint32_t first = 0; first < kStates; ++first) {
            uint32_t state = first;
            for (uint8_t& mask : table[first].masks) mask = NextMask(state);
            table[first].next = static_cast<uint16_t>(state);
        }
        return table;
    }());
    return *strides;
}

}  // namespace

uint16_t Frame::ReadHeader(std::span<const uint8_t, kHeaderSize> header) {
    const std::string_view digits = AsChars(header);
    uint16_t number = 0;
    if (std::from_chars(digits.begin(), digits.end(), number, 16).ptr != digits.end()) {
        throw FormatError("A frame's header is not four hexadecimal digits");
    }
    return number;
}

void Frame::WriteHeader(uint16_t number, std::span<uint8_t, kHeaderSize> header) {
    for (size_t place = kHeaderSize; place-- > 0; number /= 16) header[place] = "0123456789abcdef"[number % 16];
}

void Frame::Scramble(int32_t seed, std::span<uint8_t> payload) {
    FTCode::xorCodeing(static_cast<uint32_t>(seed) + static_cast<uint32_t>(payload.size()), payload);
}

Bytes Frame::Serialize(int32_t seed, ByteSpan payload) {
    if (payload.size() > kMaxPayload) throw OverflowError("{} bytes do not fit in a frame", payload.size());
    Bytes frame(kHeaderSize + payload.size());
    const std::span body = std::span(frame).subspan(kHeaderSize);
    WriteHeader(static_cast<uint16_t>(payload.size()), std::span(frame).first<kHeaderSize>());
    std::ranges::copy(payload, body.begin());
    Scramble(seed, body);
    return frame;
}

void FTCode::xorCodeing(uint32_t seed, std::span<uint8_t> data) {
    const Stride* strides = Strides().data();
    uint32_t state = nvrand(seed);
    for (; data.size() >= kStride; data = data.subspan(kStride)) {
        const Stride stride = strides[state];
        for (size_t index = 0; index < kStride; ++index) data[index] ^= stride.masks[index];
        state = stride.next;
    }
    for (uint8_t& byte : data) byte ^= NextMask(state);
}

}  // namespace Halmora
