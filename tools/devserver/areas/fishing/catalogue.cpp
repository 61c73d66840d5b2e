#include "devserver/areas/fishing/catalogue.h"

#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace DevServer {

using namespace Platform;

namespace {

using Row = std::map<std::string, std::string>;

/// The lines after the first, whose cells name the columns.
std::vector<Row> RowsOf(const Path& file, char separator) {
    const std::vector<std::string> lines = Split(Files::ReadText(file), '\n', EmptyPieces::Drop);
    const std::vector<std::string> columns = Split(lines.at(0), separator);
    std::vector<Row> rows(lines.size() - 1);
    for (size_t index = 0; index < rows.size(); ++index) {
        const std::vector<std::string> cells = Split(lines[index + 1], separator);
        for (size_t column = 0; column < cells.size(); ++column) rows[index][columns.at(column)] = cells[column];
    }
    return rows;
}

std::map<int, int> ColumnById(const Path& file, const std::string& column) {
    std::map<int, int> values;
    for (const Row& row : RowsOf(file, '\t')) values[Parse<int>(row.at("id"))] = Parse<int>(row.at(column));
    return values;
}

}  // namespace

Catalogue::Catalogue(const Path& config)
    : scores(ColumnById(config / "ct/ct_fish.txt", "score")),
      costs(ColumnById(config / "ct/ct_weapon.txt", "weapon_cost")) {
    for (const std::string& name : SplitLines(Files::ReadText(config / "tracks/0.txt"))) {
        for (const Row& row : RowsOf(config / "tracks" / (name + ".txt"), '|')) {
            tracks[name].push_back({Parse<int>(row.at("fishResId")), Parse<double>(row.at("enterTime")),
                                    Parse<double>(row.at("exitTime"))});
        }
    }
}

}  // namespace DevServer
