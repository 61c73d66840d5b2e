#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/pfr/core.hpp>
#include <fmt/format.h>

#include "fishing/config/config.h"
#include "platform/core/text.h"

namespace Testing {

/// A value in a form that shows its type: 7, 7L, 7f, 'text', true, [list], (vector), {record}, none.
template <class T>
std::string Show(const T& value) {
    std::vector<std::string> parts;
    if constexpr (std::same_as<T, std::string>) {
        return "'" + value + "'";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return fmt::format("{}{}", value, std::same_as<T, int64_t> ? "L" : std::same_as<T, float> ? "f" : "");
    } else if constexpr (std::same_as<T, Platform::Vec3>) {
        return fmt::format("({},{},{})", value.x, value.y, value.z);
    } else if constexpr (requires { *value; }) {
        return value ? Show(*value) : "none";
    } else if constexpr (std::ranges::range<T>) {
        for (const auto& element : value) parts.push_back(Show(element));
        return "[" + Platform::Join(parts, ",") + "]";
    } else {
        boost::pfr::for_each_field(value, [&](const auto& field) { parts.push_back(Show(field)); });
        return "{" + Platform::Join(parts, ",") + "}";
    }
}

/// A file of rows that differ in a few cells. `columns` is as for `ExpectColumns`; each row is a list of "name=cell".
std::string TableOf(std::string_view columns, const std::vector<std::string>& rows);

/// A file of a few rows, as for `TableOf`, the load that reads it, and what that load stores and throws.
struct StoredRows {
    std::string file;
    std::function<void()> load;
    std::string_view columns;
    std::vector<std::string> rows;
    std::function<std::string()> stored;
    std::string expected;
    std::string error;  ///< Empty when the load succeeds.
};

void ExpectStored(std::span<const StoredRows> cases);

/// Each key of a map, with one field of its record: "5=a;6=b;".
template <class Map, class Field>
std::string KeysAnd(const Map& map, Field field) {
    std::string shown;
    for (const auto& [key, record] : map) shown += fmt::format("{}={};", key, Show(std::invoke(field, *record)));
    return shown;
}

void ExpectShown(const std::string& file, std::string_view columns, const std::function<std::string()>& loadAndShow);

/// Loads a row of distinct values, keyed 7, and checks that each reaches its own field with the right type.
///
/// `columns` lists the record's fields in order, each by the name of its column in the file:
///
///     name    text              ?name   flag: only 1 is true     @                the first cell
///     #name   32-bit integer    !name   flag: only 0 is false    #name[,]         a list, with its separator
///     $name   64-bit integer    %name   float                    name=cell>shown  any other; either side may be empty
template <class Fetch>
void ExpectColumns(const std::string& file, const std::function<void()>& load, Fetch fetch, std::string_view columns) {
    ExpectShown(file, columns, [&] {
        load();
        if constexpr (std::invocable<Fetch, int>) {
            return Show(fetch(7));
        } else {
            return Show(fetch("7"));
        }
    });
}

/// Fetches from storage that has no lookup.
inline auto FirstOf(const auto& storage) {
    return [&storage](int) {
        if constexpr (requires { storage.front().second; }) {
            return storage.empty() ? nullptr : storage.front().second;
        } else {
            return storage.empty() ? nullptr : storage.front();
        }
    };
}

}  // namespace Testing
