#pragma once

#include <string>
#include <string_view>

#include "platform/core/bytes.h"

namespace Platform {

/// The standard alphabet, with padding and without line breaks.
std::string ToBase64(ByteSpan bytes);

/// Skips blanks and line breaks. Throws `FormatError` for any other stray character, and for missing padding.
Bytes FromBase64(std::string_view text);

}  // namespace Platform
