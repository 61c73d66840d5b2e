#pragma once

#include <string_view>

namespace Platform {

/// Whether the page's elements lie more than `limit` deep in one another, judged by its tags alone. The layout recurses
/// once for each level, so this is asked first.
bool NestsDeeperThan(std::string_view html, size_t limit);

}  // namespace Platform
