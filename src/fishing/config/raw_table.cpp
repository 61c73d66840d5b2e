/*
 * Cuts a tab-separated text into rows by noting where cells start, and hands out cells as views of
 * that one text. The `Sheet` constructor does all the cutting. A `Row` then asks `ColumnOf` for a
 * column's number and adds it to the number of its first cell, while copies of a `RawTable` share
 * the sheet. Rows point to the sheet, so it is built in place and must not move.
 */
#include "fishing/config/raw_table.h"

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/core/ordered_map.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;

namespace Tables {

/// The text of a table and where its cells start. No cell is copied until a field asks for it.
struct Sheet {
    Sheet(std::string_view name, std::string content) : origin{std::string(name)}, text(std::move(content)) {
        if (Contains(text, '\r')) std::erase(text, '\r');
        // Gives the last line an end, so `LineEnd` finds one for every line. If the text already
        // ended with a newline, this makes an empty line, which `ReadLine` drops when the header
        // has two or more columns.
        text += '\n';
        // Offsets are kept in 32 bits, so the size is narrowed before any offset is cast.
        const auto size = Narrow<uint32_t>(text.size());

        uint32_t end = LineEnd(0);
        ReadHeader(std::string_view(text).substr(0, end));
        for (uint32_t line = 2, start = end + 1; start < size; ++line, start = end + 1) {
            end = LineEnd(start);
            ReadLine(line, start, end);
        }
    }

    /// Every row is read in the same order of columns, so the one that came next last time is tried before the map.
    std::optional<uint32_t> ColumnOf(std::string_view name) {
        const uint32_t guess = successors[lastColumn];
        if (origin.header[guess] == name) return lastColumn = guess;
        const auto found = columns.find(name);
        if (found == columns.end()) return std::nullopt;
        successors[lastColumn] = found->second;
        return lastColumn = found->second;
    }

    std::string_view CellText(uint32_t cell) const {
        // The 1 taken off is the tab or newline after the cell. For "7", a tab and "ab" from
        // offset 10, the starts are 10, 12 and 15, which gives lengths 1 and 2.
        return {&text[starts[cell]], starts[cell + 1] - starts[cell] - 1};
    }

    Origin origin;
    std::vector<Row> rows;
    OrderedSet<std::string_view> keys;  ///< Parallel to `rows`.

private:
    uint32_t LineEnd(uint32_t start) const { return static_cast<uint32_t>(text.find('\n', start)); }

    void ReadHeader(std::string_view names) {
        origin.header = Split(names, '\t');
        for (uint32_t column = 0; const std::string& name : origin.header) columns[name] = column++;
        // The first guess comes from the map and not from position 0, because a repeated name must
        // lead to its later column. With the header id, a, id it is 2.
        successors.assign(origin.header.size(), columns.at(origin.header.front()));
    }

    void ReadLine(uint32_t line, uint32_t start, uint32_t end) {
        const auto first = static_cast<uint32_t>(starts.size());
        // Ends the view at this line, so the search for tabs can't run on into the next one.
        const std::string_view upToEnd(text.data(), end);
        starts.push_back(start);
        for (size_t tab = upToEnd.find('\t', start); tab != upToEnd.npos; tab = upToEnd.find('\t', tab + 1)) {
            starts.push_back(static_cast<uint32_t>(tab + 1));
        }
        // Takes back the starts just added, so a dropped line leaves no trace.
        if (starts.size() - first != origin.header.size()) return starts.resize(first);
        starts.push_back(end + 1);

        const Row row(*this, line, first);
        if (const auto [key, isNew] = keys.insert(CellText(first)); isNew) {
            rows.push_back(row);
        } else {
            // The older line's starts stay behind unused; only the row at the key's position is
            // swapped, which keeps `rows` and `keys` parallel.
            rows[key - keys.begin()] = row;
        }
    }

    // `keys` holds views of this text, as `columns` does of the header names, so neither may
    // change after the constructor.
    std::string text;
    std::vector<uint32_t> starts;  ///< For each line that counts: where each cell starts, and then the next line.
    OrderedMap<std::string_view, uint32_t> columns;
    // For each column, the one asked for after it last time.
    std::vector<uint32_t> successors;
    // Moves with each column found, even through a const `Row`, so reads from two threads would
    // collide.
    uint32_t lastColumn = 0;
};

Cell Row::CellAt(uint32_t column) const {
    return Cell(sheet->CellText(firstCell + column), &sheet->origin, line, column);
}

Cell Row::Key() const { return CellAt(0); }

Cell Row::operator[](std::string_view column) const {
    if (const auto position = sheet->ColumnOf(column)) return CellAt(*position);
    throw KeyError("{}: the header has no such column", sheet->origin.Place(line, column));
}

bool Row::Has(std::string_view column) const { return sheet->ColumnOf(column).has_value(); }

}  // namespace Tables

RawTable::RawTable(std::string_view name, std::string text)
    : sheet(std::make_shared<Tables::Sheet>(name, std::move(text))) {}

const std::vector<std::string>& RawTable::Fields() const { return sheet->origin.header; }

std::optional<Tables::Row> RawTable::Find(std::string_view key) const {
    const auto found = sheet->keys.find(key);
    if (found == sheet->keys.end()) return std::nullopt;
    return sheet->rows[found - sheet->keys.begin()];
}

size_t RawTable::size() const { return sheet->rows.size(); }

const Tables::Row* RawTable::begin() const { return sheet->rows.data(); }

}  // namespace Fish
