#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace Platform {

/// Hashes any key, and lets a map with text keys be searched by a view, without a copy.
template <class Key>
struct Hash : std::hash<Key> {};

template <>
struct Hash<std::string> : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A map that is walked in insertion order; replacing a value keeps its position. Erasing is linear. Walking gives
/// read-only pairs: write through `iterator.value()`, `at` or `[]`.
template <class Key, class Mapped>
using OrderedMap = tsl::ordered_map<Key, Mapped, Hash<Key>, std::equal_to<>, std::allocator<std::pair<Key, Mapped>>,
                                    std::vector<std::pair<Key, Mapped>>>;

template <class Key>
using OrderedSet = tsl::ordered_set<Key, Hash<Key>, std::equal_to<>, std::allocator<Key>, std::vector<Key>>;

/// The value under the key, or `fallback`.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? std::move(fallback) : found->second;
}

}  // namespace Platform
