#include "platform/crypto/base64.h"

#include <algorithm>

#include <openssl/evp.h>

#include "platform/core/numbers.h"

namespace Platform {

std::string ToBase64(ByteSpan bytes) {
    // The library also writes a terminator, for which a string has room.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), Narrow<int>(bytes.size()));
    return text;
}

Bytes FromBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    const std::string padding = digits.substr(std::min(digits.find_first_not_of(kAlphabet), digits.size()));
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        throw FormatError("The text is not valid Base64");
    }
    Bytes bytes(digits.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), Narrow<int>(digits.size()));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace Platform
