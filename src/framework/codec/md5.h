#pragma once

#include <string>
#include <string_view>

#include "platform/core/text.h"
#include "platform/crypto/digest.h"

/// MD5 digests, raw or in lower-case hexadecimal. Any thread may call these. A file that cannot be read throws.
namespace VelKit::MD5 {

inline std::string ToString(Platform::ByteSpan bytes) { return Platform::ToHex(bytes); }

inline Platform::Bytes ComputeHash(Platform::ByteSpan bytes) { return Platform::Md5(bytes); }
inline std::string ComputeHashString(Platform::ByteSpan bytes) { return ToString(ComputeHash(bytes)); }
inline std::string ComputeHashString(std::string_view text) { return ComputeHashString(Platform::AsBytes(text)); }

inline Platform::Bytes ComputeHashFromFile(const std::string& file) {
    return Platform::Digest(Platform::Digest::Md5).AddFile(file).Finish();
}
inline std::string ComputeHashStringFromFile(const std::string& file) { return ToString(ComputeHashFromFile(file)); }

}  // namespace VelKit::MD5
