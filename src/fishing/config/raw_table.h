#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/config/cell.h"

namespace Fish {
namespace Tables {

struct Sheet;

/// A view of one line of a `RawTable`, valid while the table lives.
class Row {
public:
    /// The first cell, whatever its column is called.
    Cell Key() const;

    /// Throws `KeyError` when the header lacks the column. Of two columns with one name, the later counts.
    Cell operator[](std::string_view column) const;
    bool Has(std::string_view column) const;

    template <CellValue T>
    T IfAbsent(std::string_view column, T fallback) const {
        return Has(column) ? (*this)[column].As<T>() : fallback;
    }

private:
    friend struct Sheet;
    Row(Sheet& sheet, uint32_t line, uint32_t firstCell) : sheet(&sheet), line(line), firstCell(firstCell) {}

    Cell CellAt(uint32_t column) const;

    Sheet* sheet;
    uint32_t line;
    uint32_t firstCell;
};

}  // namespace Tables

/// A tab-separated table, cut into rows and cells but not yet converted.
///
/// The first line names the columns. Every CR is dropped, and so is a line with more or fewer cells than the header.
/// A line that repeats an earlier line's key replaces that line where it stood. Copies share the text; one thread at
/// a time may read it.
class RawTable {
public:
    RawTable(std::string_view name, std::string text);

    const std::vector<std::string>& Fields() const;
    std::optional<Tables::Row> Find(std::string_view key) const;

    size_t size() const;
    const Tables::Row* begin() const;
    const Tables::Row* end() const { return begin() + size(); }

private:
    std::shared_ptr<Tables::Sheet> sheet;
};

}  // namespace Fish
