#pragma once

#include "platform/core/bytes.h"

// The zlib format of RFC 1950: a header, deflate data and an Adler-32 trailer. Any thread may call these.
namespace Platform {

Bytes Deflate(ByteSpan data);

/// Bytes after the end of the stream are ignored. Throws `FormatError` for a damaged or unfinished stream, and
/// `OverflowError` when the result would be longer than `limit`.
Bytes Inflate(ByteSpan compressed, size_t limit = 256 << 20);

}  // namespace Platform
