/*
 * Turns text into bytes of the chosen encoding and then into Base64, and back. Decoding checks
 * itself by encoding its result again, so Encode and Decode must stay exact inverses for sound
 * text.
 */
#include "framework/codec/base64_helper.h"

#include "platform/core/text.h"
#include "platform/crypto/base64.h"

namespace VelKit::Base64Helper {

using namespace Platform;

namespace {

Bytes Encode(Encoding encoding, std::string_view text) {
    if (encoding == Encoding::Utf8) return ToBytes(text);
    Bytes bytes;
    for (const char16_t unit : ToUtf16(text)) {
        if (encoding == Encoding::Ascii) {
            bytes.push_back(unit < 0x80 ? unit : '?');
        } else {
            bytes.insert(bytes.end(), {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)});
        }
    }
    return bytes;
}

std::string Decode(Encoding encoding, ByteSpan bytes) {
    if (encoding != Encoding::Utf16) return DecodeUtf8(bytes);
    std::u16string units;
    // An odd last byte is dropped, which makes the bytes differ in Base64Decode's comparison, so
    // the input comes back.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) units += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    return ToUtf8(units);
}

}  // namespace

std::string Base64Encode(Encoding encoding, std::string_view text) { return ToBase64(Encode(encoding, text)); }

std::string Base64Decode(Encoding encoding, std::string_view text) {
    const Bytes bytes = FromBase64(text);
    const std::string decoded = Decode(encoding, bytes);
    // Decoding replaces what it cannot read, so only a sound text leads back to the same bytes.
    return Encode(encoding, decoded) == bytes ? decoded : std::string(text);
}

}  // namespace VelKit::Base64Helper
