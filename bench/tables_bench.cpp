/*
 * Times loading 5000 items and 10,000 language texts through Config::Init, against code that first
 * turns each row into a map of texts. FileText generates the files and serves both sides: the
 * store through its loadText port, the baseline by direct calls. The baseline reads cells by
 * column name, so the generated header must hold each name that ItemOf and ItemTableOf ask for.
 * The goal of 0.33 lets the store take at most about a third of the baseline's time.
 */
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "fishing/config/items.h"
#include "fishing/config/ports.h"
#include "harness.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace {

using namespace Platform;
using Fish::Config;

constexpr int kItems = 5000;
constexpr int kTexts = 10000;

std::string ItemFile() {
    std::string text =
        "id\tskill_id\tvisible_in_bag\tvalue\tprice\tmax_number\ticon_atlas\ticon\tbig_icon\titem_name\t"
        "item_bag_desc1\titem_bag_desc2\tactions\ttime_limit\tvip_limit\tvip_limit_new\tgroup_id\tquality\titem_type\t"
        "preview_title\tpreview_desc1\tpreview_desc2\tpreview_positionX\tpreview_positionY\tpreview_zoom\tsort_order\t"
        "award_display\n";
    for (int id = 1; id <= kItems; ++id) {
        // The cells must match the 27 columns of the header in number and order. The doubled tabs
        // leave item_bag_desc2 and preview_desc2 empty. Item 1234 gets value 1234000, price 234,
        // group_id 123 and quality 4.
        text += fmt::format(
            "{0}\t0\t1\t{1}\t{2}\t999\tatlas_items\ticon_{0}\ticon_big_{0}\tstring_item_name_{0}\tstring_item_desc_{0}"
            "\t"
            "\tuse,sell\t0\t0\t0\t{3}\t{4}\t2\tstring_item_name_{0}\tstring_item_desc_{0}\t\t-12.5\t40\t1.25\t{0}\t1\n",
            id, id * 1000, id % 500, id / 10, id % 5);
    }
    return text;
}

std::string LanguageFile() {
    std::string text = "key\ttext\n";
    for (int id = 1; id <= kTexts; ++id) text += fmt::format("string_item_name_{0}\t第{0}号道具的名称与说明\n", id);
    return text;
}

/// Every other table is empty.
std::string FileText(std::string_view file, std::string_view = {}) {
    // Both texts are generated on the first call. Later calls only copy them, so the loads are
    // hardly charged for the formatting.
    static const std::string items = ItemFile();
    static const std::string language = LanguageFile();
    if (file == "ct_item_new") return items;
    if (file == "ct_language_key") return language;
    // These two names get empty JSON, an object and an array. The rest get a header without rows.
    if (file == "cj_public") return "{}";
    return file == "cj_boss_idmap" ? "[]" : "id\tname\n";
}

void LoadStore(benchmark::State& state) {
    Fish::ConfigPorts::Get().loadText = FileText;
    for (auto _ : state) Config::Init();
    // Replaces the loaded store with a fresh one, so that the benchmark's rows do not stay behind.
    Config::inst = std::make_shared<Config>();
}

using TextMap = std::unordered_map<std::string, std::string>;

OrderedMap<std::string, TextMap> ReadTextMaps(std::string_view file) {
    std::string text = FileText(file);
    std::erase(text, '\r');
    const auto lines = Split(text, '\n');
    const auto header = Split(lines.front(), '\t');
    OrderedMap<std::string, TextMap> rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        auto cells = Split(lines[line], '\t');
        // Skips rows that do not fit the header, and with them the empty text after the last
        // newline.
        if (cells.size() != header.size()) continue;
        // The key is taken before the loop below moves the cells away.
        TextMap& row = rows[cells.front()];
        for (size_t column = 0; column < cells.size(); ++column) row[header[column]] = std::move(cells[column]);
    }
    return rows;
}

Config::Item ItemOf(int id, const TextMap& row) {
    // The values are matched to the members by position: here max_number comes before price, in
    // ItemTableOf after it.
    return {id,
            Parse<int>(row.at("skill_id")),
            Parse<int64_t>(row.at("value")),
            Parse<int>(row.at("max_number")),
            Parse<int>(row.at("price")),
            row.at("icon"),
            row.at("big_icon"),
            row.at("item_name"),
            row.at("preview_desc1"),
            row.at("preview_desc2"),
            Split(row.at("actions"), ','),
            id + Config::kServerOffset};
}

Config::ItemTable ItemTableOf(int id, const TextMap& row) {
    // A missing column makes `at` throw, so a name that is not in the header ends the run instead
    // of reading as zero.
    const auto integer = [&](const char* column) { return Parse<int>(row.at(column)); };
    const auto real = [&](const char* column) { return Parse<float>(row.at(column)); };
    // The two flags are read differently: any number but 0 makes an item visible in the bag, while
    // award_display counts only when it is exactly 1.
    return {id,
            integer("skill_id"),
            integer("visible_in_bag") != 0,
            Parse<int64_t>(row.at("value")),
            Parse<int64_t>(row.at("price")),
            integer("max_number"),
            row.at("icon_atlas"),
            row.at("icon"),
            row.at("big_icon"),
            row.at("item_name"),
            row.at("item_bag_desc1"),
            row.at("item_bag_desc2"),
            Split(row.at("actions"), ','),
            integer("time_limit"),
            integer("vip_limit"),
            integer("vip_limit_new"),
            integer("group_id"),
            integer("quality"),
            integer("item_type"),
            row.at("preview_title"),
            row.at("preview_desc1"),
            row.at("preview_desc2"),
            real("preview_positionX"),
            real("preview_positionY"),
            real("preview_zoom"),
            integer("sort_order"),
            integer("award_display") == 1};
}

/// Fills the same maps with the same records, by way of one map of texts for each row.
void LoadThroughTextMaps(benchmark::State& state) {
    for (auto _ : state) {
        // Made inside the loop, so each iteration fills an empty store, and destroying it is timed
        // as well.
        Config store;
        for (const auto& [key, row] : ReadTextMaps("ct_language_key")) store.strs.emplace(key, row.at("text"));
        for (const auto& [key, row] : ReadTextMaps("ct_item_new")) {
            const int id = Parse<int>(key);
            store.items.emplace(id, std::make_shared<Config::Item>(ItemOf(id, row)));
        }
        // Reads and splits the item file a second time, so one iteration builds 10,000 maps for
        // the 5000 items.
        for (const auto& [key, row] : ReadTextMaps("ct_item_new")) {
            const int id = Parse<int>(key);
            store.itemsTables.emplace(id, std::make_shared<Config::ItemTable>(ItemTableOf(id, row)));
        }
        benchmark::DoNotOptimize(store);
    }
}

const Bench::Ratio kRatio("tables.load", 0.33, LoadStore, LoadThroughTextMaps);

}  // namespace
