/*
 * Loads decorations and title artwork, and answers lookups by decoration, by title and by the item
 * that grants a decoration. One read of the decoration file fills both the full list and a smaller
 * map from item id to decoration id. Type and suit queries go through the same decoration lookup,
 * so they share its handling of a miss, while the item query uses only the map. The title artwork
 * is a separate list with its own loader.
 */
#include "fishing/config/ondemand/decorations.h"

#include <algorithm>

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

// Splits the cell into numbers and removes every zero, keeping the order of the rest: "3,0,7"
// split at commas gives 3 and 7, and "0" gives an empty list.
std::vector<int32_t> NonZeroIds(const Cell& cell, char separator) {
    auto ids = cell.List<int32_t>(separator, kOptionalList);
    std::erase(ids, 0);
    return ids;
}

}  // namespace

void Config::CfgPersonalDec::LoadData() {
    // Rows without an item are kept out of the map, since they would otherwise compete for keys
    // such as 0. When several decorations name one item, the first row wins: with decoration 10
    // for item 0, then 11 and 12 both for item 500, the map holds only 500 to 11.
    const auto byItem =
        Where([](const DecorationTable& table) { return table.ItemId > 0; },
              Map(_itemId2DecIdLookup, "item_id", Duplicate::FirstWins, &DecorationTable::DecorationId));
    Load("ct_personal_dec", Emptying::AfterRead, All(List(_decorationTables), byItem), [](const Row& row) {
        // A blank `time` becomes -1, which keeps it distinct from a written 0, and a blank `price`
        // becomes false. Zeros are dropped from the methods but not from the suits.
        return DecorationTable{
            .DecorationId = row["id"],
            .DecorationType = row["type"],
            .SortId = row["sort"],
            .Show = row["show"],
            .ShowType = row["show_type"],
            .BundleName = row["ab_name"],
            .NameIcon = row["name_icon"],
            .MethodList = NonZeroIds(row["method"], ','),
            .ItemId = row["item_id"],
            .Time = row["time"].IfEmpty(-1),
            .SuitList = row["suit_list"].List<int32_t>('|', kOptionalList),
            .Price = row["price"].IfEmpty(false),
        };
    });
}

std::shared_ptr<Config::CfgPersonalDec::DecorationTable> Config::CfgPersonalDec::GetDecorationTable(
    int64_t decorationId) {
    return OrLog(Lookup(_decorationTables, &DecorationTable::DecorationId, decorationId), LogLevel::Warning,
                 "Not found decoration table : {0}", decorationId);
}

int32_t Config::CfgPersonalDec::GetDecorationType(int64_t decorationId) {
    return FieldOr(GetDecorationTable(decorationId), &DecorationTable::DecorationType);
}

// An unknown title has no suits, so the null check must come before the list is touched. The list
// holds plain numbers, hence the cast: with suits "2|5", `Ring` (2) is found and `WeaponBg` (4) is
// not.
bool Config::CfgPersonalDec::HasTitleSuit(int64_t titleId, ETitleSuitType suitType) {
    const auto title = GetDecorationTable(titleId);
    return title && std::ranges::count(title->SuitList, static_cast<int32_t>(suitType)) > 0;
}

// Items with an id of 0 or less are never in this map, so they can only miss.
int32_t Config::CfgPersonalDec::ItemID2DecID(int32_t itemId) { return Lookup(_itemId2DecIdLookup, itemId); }

// Wraps the text in a `Cell` so that it is split by the same rules as the `method` column.
std::vector<int32_t> Config::CfgPersonalDec::StringToIntList(std::string_view str, char separator) {
    return NonZeroIds(Cell(str), separator);
}

void Config::CfgPersonalTitle::LoadData() {
    Load("ct_personal_title", Emptying::AfterRead, List(_titleTables), [](const Row& row) {
        return Table{
            .Id = row["id"],
            .TitleIcon = row["title_icon"],
            .Bg = row["bg"],
            .TitleEnterAudio = row["title_enter_audio"],
            .Card = row["card"],
            .CardIcon = row["card_icon"],
            .CardEffect = row["card_effect"],
            .CardEffectSmall = row["card_effect_small"],
            .RingIcon = row["ring_icon"],
            .RingAnim = row["ring_animation"],
            .Ring2D = row["ring_2d"],
            .BroadCastIcon = row["broadcast_icon"],
            .BroadCastAnim = row["broadcast_animation"],
            .GunLevelIcon = row["gunlevel_icon"],
            .GunLevel = row["gunlevel"],
            .BoliqiuIcon = row["boliqiu_icon"],
            .BoliqiuEffectPreview = row["boliqiu_effect_preview"],
            .BoliqiuEffect = row["boliqiu_effect"],
            .CannonEffect = row["cannon_effect"],
            .CannonAudio = row["cannon_audio"],
            .EntershowAnimation = row["entershow_animation"],
            .XinxikuangIcon = row["xinxikuang_icon"],
            .XinxikuangLeft = row["xinxikuang_left"],
            .XinxikuangRight = row["xinxikuang_right"],
        };
    });
}

// A missing title is logged as an error, where a missing decoration is only a warning.
std::shared_ptr<Config::CfgPersonalTitle::Table> Config::CfgPersonalTitle::GetTable(int32_t id) {
    return OrLog(Lookup(_titleTables, &Table::Id, id), LogLevel::Error, "can not find CfgPersonalTitle {0}", id);
}

}  // namespace Fish
