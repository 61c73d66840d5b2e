#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

/// The zlib format, for data that fits in memory. A failure gives none, without a log line. Any thread may call these.
namespace VelKit::ZlibCompress {

/// What a stream may inflate to, unless the caller says otherwise.
inline constexpr size_t kInflateLimit = 256 << 20;

void CopyStream(std::istream& input, std::ostream& output);

/// These read from the source's position to its end.
std::optional<std::stringstream> CompressStream(std::istream& source);
std::optional<std::stringstream> DecompressStream(std::istream& source);

std::optional<Platform::Bytes> CompressBytes(Platform::ByteSpan bytes);
std::optional<Platform::Bytes> DecompressBytes(Platform::ByteSpan bytes, size_t limit = kInflateLimit);
/// The name under which the hall session inflates its payloads.
inline std::optional<Platform::Bytes> DecompressBytesSubOne(Platform::ByteSpan bytes, size_t limit = kInflateLimit) {
    return DecompressBytes(bytes, limit);
}

/// The compressed side is Base64. Text that is not Base64 throws `FormatError`.
std::optional<std::string> CompressString(std::string_view text);
std::optional<std::string> DecompressString(std::string_view text);

/// An input that cannot be read throws. The output is replaced only on success.
bool CompressFile(const std::string& fileName, const std::string& compressedFileName);
bool DecompressFile(const std::string& compressedFileName, const std::string& decompressFileName);

}  // namespace VelKit::ZlibCompress
