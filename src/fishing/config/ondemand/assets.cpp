/*
 * Sorts the asset tags into four lists by download method, and indexes which sprites lie in which
 * extension of an atlas. CfgAtlas::LoadData builds that index from a text file and CheckExtension
 * reads it, so before the load each sprite resolves to the atlas it was asked for with.
 */
#include "fishing/config/ondemand/assets.h"

#include <algorithm>

#include "fishing/config/loader.h"
#include "fishing/config/text_files.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

void Config::CfgAssetUpdateTag::LoadData() {
    const auto method = [](int32_t value, RowList<Table>& list) {
        // The filter is used after this lambda has returned, so it captures the value by copy; a
        // reference would dangle.
        return Where([value](const Table& table) { return table.DownloadMethod == value; }, List(list));
    };
    // One read serves all four lists. A row with method 2 goes to _silentTables alone, and a row
    // with method 4 goes to none.
    const auto lists =
        All(method(0, _discardTables), method(1, _normalTables), method(2, _silentTables), method(3, _roomTables));
    Load("ct_asset_update_tag", lists, [](const Row& row) {
        return Table{
            .FunctionTag = row["function_tag"],
            .FunctionName = row["function_name"],
            .DownloadMethod = row["download_method"],
            .WeaponUnlock = row["weapon_unlock"],
            .DownloadPriorityA = row["download_priority_a"],
            .DownloadPriorityB = row["download_priority_b"],
            .SubAssetNameA = row["sub_asset_name_a"],
            .SubAssetNameB = row["sub_asset_name_b"],
            .SubAssetPriorityA = row["sub_asset_priority_a"],
            .SubAssetPriorityB = row["sub_asset_priority_b"],
        };
    });
}

void Config::CfgAssetUpdateTag::SubAssetInfo::AddTag(std::string_view tag) {
    // A linear search keeps the tags in the order they were first added.
    if (std::ranges::find(TagList, tag) == TagList.end()) TagList.emplace_back(tag);
}

void Config::CfgAssetUpdateTag::SubAssetInfo::SetWeaponUnlock(int32_t weaponUnlock) {
    // From 5, a call with 3 gives 3, and a call with 8 leaves 5.
    WeaponUnlock = std::min(WeaponUnlock, weaponUnlock);
}

void Config::CfgAtlas::LoadData() {
    // Read before the index is cleared, so an exception from the read leaves the old index in
    // place.
    const std::string text = ReadTextAt("Assets/GameRes/Config/atlas_ext");
    _atlases.clear();
    OrderedSet<std::string>* sprites = nullptr;
    for (const std::string& line : SplitLines(text)) {
        // A line with '@' opens a section: "hall@1" files the sprites below it under the atlas
        // "hall" and the extension "hall@1". A sprite name therefore cannot contain '@'.
        if (const size_t at = line.find('@'); at != std::string::npos) {
            // A repeated header goes on with the same set. The maps grow only here, where the
            // pointer is also renewed, so it stays valid for the lines that follow.
            sprites = &_atlases[line.substr(0, at)][line];
        } else if (sprites && !IsBlank(line)) {
            // Lines before the first header are dropped, as they have no set to go to.
            sprites->insert(line);
        }
    }
}

std::string Config::CfgAtlas::CheckExtension(std::string_view atlas, std::string_view sprite) {
    if (const auto found = _atlases.find(atlas); found != _atlases.end()) {
        for (const auto& [extension, sprites] : found->second) {
            if (sprites.contains(sprite)) return extension;
        }
    }
    // Reached both for an unknown atlas and for a sprite that no extension lists.
    return std::string(atlas);
}

}  // namespace Fish
