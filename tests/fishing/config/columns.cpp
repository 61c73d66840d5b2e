/*
 * Turns a compact column list into a table file and into the text that the loaded record should
 * show. `ParseColumns` gives every word a distinct sample value, `Write` lays the values out as
 * tab-separated rows, and `ExpectShown` loads that file and compares it with the joined
 * expectations. `TableOf` and `ExpectStored` use the same path for rows with chosen cells.
 */
#include "fishing/config/columns.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "support/config_files.h"

namespace Testing {

using namespace Platform;

namespace {

// One word of the list. An empty `name` marks a field that has no column in the file, and an empty
// `shown` marks a column that no field shows.
struct Column {
    std::string name;
    std::string cell;
    std::string shown;
};

Column Sample(char type, int number) {
    const std::string digits = std::to_string(number);
    switch (type) {
        case '#': return {.cell = digits, .shown = digits};
        case '$': return {.cell = digits, .shown = digits + "L"};
        // The half makes a reader that goes through an integer fail, and it is exact in binary, so
        // the text compares cleanly.
        case '%': return {.cell = digits + ".5", .shown = digits + ".5f"};
        default: return {.cell = digits, .shown = "'" + digits + "'"};
    }
}

Column ParseColumn(std::string_view word, int number, bool raised) {
    // The first > ends the source part, so the expected text may itself contain = or >.
    if (const size_t arrow = word.find('>'); arrow != word.npos) {
        const auto source = Split(word.substr(0, arrow), '=');
        return {source.front(), source.back(), std::string(word.substr(arrow + 1))};
    }
    const char type = Contains("#$%?!", word[0]) ? word[0] : ' ';
    const std::string name(word.substr(type != ' '));
    // A lowered flag of this kind is 2 and a raised one of the other kind is also 2, so a reader
    // that mixes up "equals 1" and "is not 0" fails.
    if (type == '?') return {name, raised ? "1" : "2", raised ? "true" : "false"};
    if (type == '!') return {name, raised ? "2" : "0", raised ? "true" : "false"};

    const Column one = Sample(type, name == "@" ? 7 : number);
    if (!name.ends_with(']')) return {name, one.cell, one.shown};
    const Column two = Sample(type, number + 1000);
    // The suffix is always three characters, as in [,]. At position 5 a number list gets the cell
    // 105,1105 and shows [105,1105].
    const size_t bracket = name.size() - 3;
    return {name.substr(0, bracket), one.cell + name[bracket + 1] + two.cell, "[" + one.shown + "," + two.shown + "]"};
}

/// Of the flags, only the one at the position `raised` is true.
std::vector<Column> ParseColumns(std::string_view text, size_t raised) {
    std::vector<Column> columns;
    for (const std::string& word : Split(text, ' ', EmptyPieces::Drop)) {
        const size_t position = columns.size();
        // Fields without a column count as positions too. The first word gets 7 even if it is not
        // named @, so a file keyed by a named column also has a row 7.
        columns.push_back(ParseColumn(word, position == 0 ? 7 : 100 + static_cast<int>(position), position == raised));
    }
    return columns;
}

/// The columns are written in reverse, after a first one, so that no field is right by its position alone.
std::string Write(std::vector<Column> columns, const std::vector<std::string>& rows) {
    std::erase_if(columns, [](const Column& column) { return column.name.empty(); });
    std::ranges::reverse(columns);
    const auto key = std::ranges::find(columns, "@", &Column::name);
    const bool keyed = key != columns.end();
    // The key is written separately as the first cell of each row. Without a key column that cell
    // holds a filler such as row7.
    if (keyed) columns.erase(key);

    std::string text = "@";
    for (const Column& column : columns) text += "\t" + column.name;
    for (int number = 7; const std::string& changes : rows) {
        // Keys count up from 7 unless a row sets @ itself.
        std::map<std::string, std::string> cells{{"@", (keyed ? "" : "row") + std::to_string(number++)}};
        for (const std::string& change : Split(changes, ' ', EmptyPieces::Drop)) {
            cells[Split(change, '=').at(0)] = Split(change, '=').at(1);
        }
        text += "\n" + cells["@"];
        // Cells that the row does not name keep their sample value, so several rows differ just
        // where they say so. A name that is not in `columns` has no effect.
        for (const Column& column : columns) text += "\t" + ValueOr(cells, column.name, column.cell);
    }
    return text;
}

}  // namespace

std::string TableOf(std::string_view columns, const std::vector<std::string>& rows) {
    return Write(ParseColumns(columns, 0), rows);
}

void ExpectStored(std::span<const StoredRows> cases) {
    for (const StoredRows& rows : cases) {
        SCOPED_TRACE(rows.file);
        ConfigFiles files;
        files.Set(rows.file, TableOf(rows.columns, rows.rows));
        std::string error;
        try {
            rows.load();
        } catch (const Error& failure) {
            error = failure.what();
        }
        // What was stored is compared after a failure as well, so a case can pin down what a
        // broken load leaves behind.
        EXPECT_EQ(error, rows.error);
        EXPECT_EQ(rows.stored(), rows.expected);
    }
}

void ExpectShown(const std::string& file, std::string_view columns, const std::function<std::string()>& loadAndShow) {
    const auto words = Split(columns, ' ', EmptyPieces::Drop);
    for (size_t raised = 0; raised < words.size(); ++raised) {
        // The first round has all later flags false, then each flag gets a round in which it alone
        // is true. Two swapped flags would pass if they were raised together.
        if (raised > 0 && !Contains("?!", words[raised][0])) continue;
        const auto parsed = ParseColumns(columns, raised);
        std::vector<std::string> fields;
        for (const Column& column : parsed) {
            if (!column.shown.empty()) fields.push_back(column.shown);
        }
        ConfigFiles files;
        files.Set(file, Write(parsed, {""}));
        // An exception is reported with the file name and does not stop the remaining rounds.
        EXPECT_NO_THROW(EXPECT_EQ(loadAndShow(), "{" + Join(fields, ",") + "}") << file) << file;
    }
}

}  // namespace Testing
