#include "fishing/config/config.h"
#include "fishing/config/text_files.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;

void Config::LoadLanguage() {
    constexpr std::string_view kFile = "ct_language_key";
    const RawTable table = Tables::ReadTable(kFile);
    if (table.Fields().size() < 2)
        throw FormatError("{}, line 1, column 2: the header names no column of texts", kFile);

    const std::string& textColumn = table.Fields()[1];
    strs.reserve(table.size());
    for (const Tables::Row& row : table) strs.try_emplace(row.Key().As<std::string>(), row[textColumn].Text());
}

std::string Config::Str(std::string_view key) {
    const auto found = Store().strs.find(key);
    return found == Store().strs.end() ? std::string(key) : Replace(found->second, "\\n", "\n");
}

}  // namespace Fish
