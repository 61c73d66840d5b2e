/*
 * Draws 128 random bits, overwrites the version and variant bits, and prints the words as hex
 * digits, which NewGuid then splits with hyphens.
 */
#include "platform/core/guid.h"

#include <array>
#include <random>

#include <fmt/format.h>

namespace Platform {

std::string NewGuidDigits() {
    thread_local std::random_device device;
    std::array<uint32_t, 4> words{device(), device(), device(), device()};
    words[1] = (words[1] & 0xFFFF0FFF) | 0x00004000;  // The version.
    words[2] = (words[2] & 0x3FFFFFFF) | 0x80000000;  // The variant.
    return fmt::format("{:08x}", fmt::join(words, ""));
}

std::string NewGuid() {
    std::string guid = NewGuidDigits();
    // Each position counts the hyphens already inserted, so the order must stay ascending.
    for (size_t position : {8, 13, 18, 23}) guid.insert(position, "-");
    return guid;
}

}  // namespace Platform
