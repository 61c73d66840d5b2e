#pragma once

#include <string>
#include <string_view>

#include "platform/core/bytes.h"

/// The token codec that the account servers speak: a text between two markers, filled up with zero bytes, enciphered
/// with DES and written as Base64. Any thread may call it.
namespace VelKit::FtDes {

/// What both ends must agree on.
struct Secrets {
    std::string KEY;     ///< 8 ASCII characters.
    std::string prefix;  ///< 6 ASCII characters.
    std::string suffix;  ///< 18 ASCII characters.

    /// The deployment's "tokenCodec.key", "tokenCodec.prefix" and "tokenCodec.suffix".
    static Secrets Deployed();
};

std::string FtEncode(std::string_view text, const Secrets& secrets = Secrets::Deployed());

/// Gives an empty text when the markers are missing. Throws `FormatError` unless the token is whole blocks in Base64.
std::string FtDecode(std::string_view token, const Secrets& secrets = Secrets::Deployed());

/// MD5 in upper-case hexadecimal.
std::string MD5EncodeByte(Platform::ByteSpan bytes);
inline std::string MD5Encode(std::string_view text) { return MD5EncodeByte(Platform::AsBytes(text)); }
inline std::string MD5EncodeString(std::string_view text) { return MD5Encode(text); }

}  // namespace VelKit::FtDes
