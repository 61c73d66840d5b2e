#include "net/session/frame.h"

#include <algorithm>
#include <charconv>

#include "platform/core/error.h"

namespace Halmora {

using namespace Platform;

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
    for (uint8_t& byte : data) {
        seed = nvrand(seed);
        byte ^= seed % 255;
    }
}

}  // namespace Halmora
