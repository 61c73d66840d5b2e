/*
 * Serves the boot texts from one shared table, filled from a resource on the first InitLang and
 * kept until Clear. InitLang has to come before GetLang, or each lookup misses and falls back. The
 * language is read at each lookup, so a change of it shows in the next text without loading again.
 */
#include "fishing/shell/boot/resource_window_helper.h"

#include <unordered_map>

#include "fishing/shell/global.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/packages/resources.h"

namespace Fish {

using namespace Platform;

namespace {

struct LangeTable {
    std::string CN, TW, EN;
};

std::unordered_map<std::string, LangeTable>& Tables() {
    static Lasting<std::unordered_map<std::string, LangeTable>> tables;
    return *tables;
}

std::optional<std::string> FindText(const std::string& key) {
    const auto found = Tables().find(key);
    if (found == Tables().end()) {
        Log::Error("Not found boot lang config key : {}", key);
        return std::nullopt;
    }
    const std::string& lang = Global::Get().lang;
    // The match is exact, and whatever is neither "EN" nor "TW" gets the CN text, an empty code
    // included.
    return lang == "EN" ? found->second.EN : lang == "TW" ? found->second.TW : found->second.CN;
}

}  // namespace

void ResourceWindowHelper::InitLang() {
    if (!Tables().empty()) return;
    const std::vector<std::string> lines =
        Split(Replace(Resources::Load<TextAsset>("BootLang")->Text(), "\r", ""), '\n');
    for (size_t index = 2; index < lines.size(); ++index) {
        if (lines[index].empty()) continue;
        const std::vector<std::string> cells = Split(lines[index], '\t');
        // The count is tested first, as cells[3] must exist before it is read. emplace keeps the
        // earlier entry when a key repeats.
        if (cells.size() < 4 || !Tables().emplace(cells[0], LangeTable{cells[1], cells[2], cells[3]}).second) {
            Log::Error("Line {} of BootLang is short, or repeats a key", index + 1);
        }
    }
}

void ResourceWindowHelper::Clear() { Tables().clear(); }

std::string ResourceWindowHelper::GetLang(const std::string& key) { return FindText(key).value_or(key); }

std::string ResourceWindowHelper::GetLang(const std::string& key, const FormatArgument& arg0) {
    return FormatWith(FindText(key).value_or(""), {&arg0, 1});
}

}  // namespace Fish
