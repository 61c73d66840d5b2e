#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "fishing/config/raw_table.h"
#include "fishing/config/storage.h"

// A sink says where the rows of a load go. It refers to its storage, and has `Clear()` and `Add(row, record)`.
namespace Fish::Tables {

/// The cell that keys a row: a column by its name, or the row's first cell.
using KeySource = std::optional<std::string_view>;
inline constexpr KeySource kRowKey;

inline Cell KeyOf(const Row& row, KeySource source) { return source ? row[*source] : row.Key(); }

enum class Duplicate { Fails, FirstWins, LastWins };

[[noreturn]] void RefuseDuplicate(const Cell& key);

/// Adds under the cell, read as the map's type of key. A replaced entry keeps its position.
template <class Storage>
void Insert(Storage& map, const Cell& key, typename Storage::mapped_type value, Duplicate duplicate) {
    auto [entry, isNew] = map.try_emplace(key.As<typename Storage::key_type>());
    if (!isNew && duplicate == Duplicate::Fails) RefuseDuplicate(key);
    if (isNew || duplicate == Duplicate::LastWins) entry.value() = std::move(value);
}

/// Appends each record.
template <class Record>
struct List {
    explicit List(RowList<Record>& list) : list(list) {}

    void Clear() const { list.clear(); }
    void Add(const Row&, std::shared_ptr<Record> record) const { list.push_back(std::move(record)); }

    RowList<Record>& list;
};

/// Files each record, or as a second index one field of it, under a key.
template <class Storage, class Field = std::identity>
struct Map {
    explicit Map(Storage& map, KeySource key = kRowKey, Duplicate duplicate = Duplicate::Fails, Field field = {})
        : map(map), key(key), duplicate(duplicate), field(field) {}

    void Clear() const { map.clear(); }
    void Add(const Row& row, auto record) const {
        Insert(map, KeyOf(row, key), std::invoke(field, std::move(record)), duplicate);
    }

    Storage& map;
    KeySource key;
    Duplicate duplicate;
    Field field;
};

/// Appends each record, or one field of it, to the list of its key.
template <class Storage, class Field = std::identity>
struct Groups {
    Groups(Storage& groups, KeySource key, Field field = {}) : groups(groups), key(key), field(field) {}

    void Clear() const { groups.clear(); }
    void Add(const Row& row, const auto& record) const {
        auto& group = groups[KeyOf(row, key).template As<typename Storage::key_type>()];
        if (!group) group = std::make_shared<typename Storage::mapped_type::element_type>();
        group->push_back(std::invoke(field, record));
    }

    Storage& groups;
    KeySource key;
    Field field;
};

/// Storage that a load empties and gives no rows.
template <class Storage>
struct Emptied {
    explicit Emptied(Storage& storage) : storage(storage) {}

    void Clear() const { storage.clear(); }
    void Add(const Row&, const auto&) const {}

    Storage& storage;
};

/// Passes on the records that meet a condition.
template <class Condition, class Sink>
struct Where {
    Where(Condition condition, Sink sink) : condition(condition), sink(sink) {}

    void Clear() const { sink.Clear(); }
    void Add(const Row& row, const auto& record) const {
        if (condition(*record)) sink.Add(row, record);
    }

    Condition condition;
    Sink sink;
};

/// Gives the same record to each sink, in order.
template <class... Sinks>
struct All {
    explicit All(Sinks... sinks) : sinks(sinks...) {}

    void Clear() const {
        std::apply([](const auto&... sink) { (sink.Clear(), ...); }, sinks);
    }
    void Add(const Row& row, const auto& record) const {
        std::apply([&](const auto&... sink) { (sink.Add(row, record), ...); }, sinks);
    }

    std::tuple<Sinks...> sinks;
};

}  // namespace Fish::Tables
