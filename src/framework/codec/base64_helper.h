#pragma once

#include <string>
#include <string_view>

/// Base64 of a text's bytes in a chosen encoding.
namespace VelKit::Base64Helper {

enum class Encoding {
    Utf8,
    Utf16,  ///< Little-endian.
    Ascii,  ///< Any other character is written as "?".
};

std::string Base64Encode(Encoding encoding, std::string_view text);
inline std::string Base64Encode(std::string_view text) { return Base64Encode(Encoding::Utf8, text); }

/// Gives its input back when the bytes are no text in that encoding. Throws `FormatError` when it is not Base64.
std::string Base64Decode(Encoding encoding, std::string_view text);
inline std::string Base64Decode(std::string_view text) { return Base64Decode(Encoding::Utf8, text); }

}  // namespace VelKit::Base64Helper
