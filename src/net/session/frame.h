#pragma once

#include <optional>
#include <span>

#include "platform/core/bytes.h"

// The framing that the hall socket and the fishing socket share: four hexadecimal digits of length, then a scrambled
// payload. See docs/wire.md. Any thread may call these.
namespace Halmora {

namespace Frame {

inline constexpr size_t kHeaderSize = 4;
inline constexpr size_t kMaxPayload = 0xFFFF;
/// What one payload may inflate to.
inline constexpr size_t kInflateLimit = 16 << 20;

/// A length, or the session seed. Throws `FormatError` unless all four are hexadecimal digits, of either case.
uint16_t ReadHeader(std::span<const uint8_t, kHeaderSize> header);
/// In lower case.
void WriteHeader(uint16_t number, std::span<uint8_t, kHeaderSize> header);

/// Scrambles a whole payload in place, or unscrambles it.
void Scramble(int32_t seed, std::span<uint8_t> payload);

/// The header and the scrambled payload. Throws `OverflowError` for a payload that is too long.
Platform::Bytes Serialize(int32_t seed, Platform::ByteSpan payload);

}  // namespace Frame

/// The keystream behind `Frame::Scramble`.
namespace FTCode {

/// One step of the generator. Its 15 bits are all that the next step sees.
constexpr uint32_t nvrand(uint32_t randseed) { return (randseed * 1103515245u + 12345u) >> 16 & 0x7FFF; }

/// Masks each byte with the next step modulo 255, starting from `seed`.
void xorCodeing(uint32_t seed, std::span<uint8_t> data);

}  // namespace FTCode
}  // namespace Halmora
