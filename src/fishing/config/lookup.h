#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "fishing/config/storage.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

// The pieces that lookups are made of: a search, and what its miss does.
namespace Fish::Tables {

/// The entry of a key; null or 0 on a miss.
template <class Key, class Mapped, class Wanted>
Mapped Lookup(const Platform::OrderedMap<Key, Mapped>& map, const Wanted& key) {
    return Platform::ValueOr(map, key);
}

template <class Record, class Condition>
std::shared_ptr<Record> FirstWhere(const RowList<Record>& list, Condition condition) {
    for (const auto& record : list) {
        if (condition(*record)) return record;
    }
    return nullptr;
}

template <class Key, class Record, class Condition>
std::shared_ptr<Record> FirstWhere(const RowMap<Key, Record>& map, Condition condition) {
    for (const auto& [key, record] : map) {
        if (condition(*record)) return record;
    }
    return nullptr;
}

/// The first record with that value in a field.
template <class Storage, class Record, class Field, class Wanted>
std::shared_ptr<Record> Lookup(const Storage& storage, Field Record::*field, const Wanted& value) {
    return FirstWhere(storage, [&](const Record& record) { return record.*field == value; });
}

template <class Key, class Record>
RowList<Record> Records(const RowMap<Key, Record>& map) {
    RowList<Record> list;
    for (const auto& [key, record] : map) list.push_back(record);
    return list;
}

template <class Record, class Key>
std::shared_ptr<Record> OrLog(std::shared_ptr<Record> record, Platform::LogLevel level,
                              fmt::format_string<const Key&> message, const Key& key) {
    if (!record) Platform::Log::Write({level, fmt::format(message, key)});
    return record;
}

template <class Record>
std::shared_ptr<Record> OrThrow(std::shared_ptr<Record> record, std::string_view what, int32_t id) {
    if (!record) throw Platform::KeyError("There is no row for the {} {}", what, id);
    return record;
}

/// A field of what was found; 0 or an empty text on a miss.
template <class Record, class Field>
Field FieldOr(const std::shared_ptr<Record>& record, Field Record::*field) {
    return record ? (*record).*field : Field();
}

template <class Record, class Field>
std::optional<Field> FieldOrNone(const std::shared_ptr<Record>& record, Field Record::*field) {
    return record ? std::optional((*record).*field) : std::nullopt;
}

}  // namespace Fish::Tables
