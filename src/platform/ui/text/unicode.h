#pragma once

namespace Platform {

/// Whether Unicode gives the code point a meaning: it is no surrogate, and neither for private use nor unassigned.
bool IsStandardCharacter(char32_t point);

}  // namespace Platform
