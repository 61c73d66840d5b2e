#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "fishing/config/sinks.h"
#include "fishing/config/text_files.h"

namespace Fish::Tables {

/// When a load empties its storage, which decides whether the old rows survive a missing file.
enum class Emptying { BeforeRead, AfterRead, Never };

/// A plain value is stored as it is, and a record is shared.
template <class Sink, class Value>
void Keep(const Sink& sink, const Row& row, Value value) {
    if constexpr (CellValue<Value>) {
        sink.Add(row, std::move(value));
    } else {
        sink.Add(row, std::make_shared<Value>(std::move(value)));
    }
}

/// A row that gives nothing is skipped.
template <class Sink, class Value>
void Keep(const Sink& sink, const Row& row, std::optional<Value> value) {
    if (value) Keep(sink, row, std::move(*value));
}

/// The one loader of all tables: `read` makes a record of each row, and the sink files it.
///
///     Load("ct_skill", Map(skills), [](const Row& row) {
///         return Skill{.skillId = row.Key(), .cooldown = row["cool_down"], .cost = row["cost"].IfEmpty(0)};
///     });
///
/// A missing file, a missing column, a bad cell or a refused key throws. The rows before it stay.
template <class Sink, class Read>
void Load(std::string_view file, Emptying emptying, const Sink& sink, Read read) {
    if (emptying == Emptying::BeforeRead) sink.Clear();
    const RawTable table = ReadTable(file);
    if (emptying == Emptying::AfterRead) sink.Clear();
    for (const Row& row : table) Keep(sink, row, read(row));
}

template <class Sink, class Read>
void Load(std::string_view file, const Sink& sink, Read read) {
    Load(file, Emptying::BeforeRead, sink, read);
}

}  // namespace Fish::Tables
