#pragma once

#include <string>

namespace Platform {

/// A random (version 4) GUID in lower case, with hyphens: "3f2504e0-4f89-41d3-9a0c-0305e82c3301". It does not draw
/// on the seedable generator, so seeding never makes two alike.
std::string NewGuid();

/// The same as 32 digits, without the hyphens.
std::string NewGuidDigits();

}  // namespace Platform
