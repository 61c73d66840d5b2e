/*
 * Loads the tables behind several gift screens and looks up their rows. Layout tables are lists
 * searched by an image or event name, while the mall tables are maps keyed by sub-gift id. List
 * cells are split into names or coordinates as they are loaded, so callers get ready vectors, and
 * the string helpers offer the same splitting for other text. Each struct has its own static
 * storage, which its loader must fill before a lookup can find anything.
 */
#include "fishing/config/ondemand/gifts.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

void Config::CfgUpdateGift::LoadData() {
    // The flag is read before the scale, though declared after it: of the two, a bad flag is the one that fails.
    Load("ct_update_gift_client", List(_updateGiftTables), [](const Row& row) {
        // Names are split at slashes, but the positions further down are split at commas.
        UpdateGiftTable gift{
            .TitleName = row["TitleName"],
            .TitleIconName = row["TitleIconName"],
            .PlayerIconName = row["PlayerIconName"].List<std::string>('/'),
        };
        // `PlayerScale` is declared first, and designated initialisers cannot go against that
        // order, so the remaining fields are assigned one by one.
        gift.PlayIsOverTurn = row["IsOverTurn"].As<bool>();
        gift.PlayerScale = row["PlayerScale"].As<float>();
        // The text "12.5,-40" becomes 12.5 and -40. The number of values is not checked in this
        // function, so code that indexes these lists depends on the file holding enough of them.
        gift.BgPosList = row["BgPos"].List<float>(',');
        gift.EffectPosList = row["EffectPos"].List<float>(',');
        gift.PlayerPosList = row["PlayerPos"].List<float>(',');
        gift.PanelsPosList = row["PanelsPos"].List<float>(',');
        return gift;
    });
}

// The key is the title's icon name, not `TitleName`, so renaming the icon in the file also changes
// what callers must ask for.
std::shared_ptr<Config::CfgUpdateGift::UpdateGiftTable> Config::CfgUpdateGift::GetUpdateGiftTable(
    std::string_view titleIconName) {
    return OrLog(Lookup(_updateGiftTables, &UpdateGiftTable::TitleIconName, titleIconName), LogLevel::Error,
                 "Not found ct_update_gift_client table : {0}", titleIconName);
}

// The separator is the caller's choice: '/' matches how `PlayerIconName` is split in the loader.
std::vector<std::string> Config::CfgUpdateGift::StringToStringList(std::string_view str, char separator) {
    return Cell(str).List<std::string>(separator);
}

std::vector<float> Config::CfgUpdateGift::StringToFloatList(std::string_view str, char separator) {
    return Cell(str).List<float>(separator);
}

void Config::CfgPmxXianDingGift::LoadData() {
    // The hero's position is split at slashes, unlike the comma-separated positions of the update
    // gift, so the two files' formats are not interchangeable.
    Load("ct_pmx_xianding_gift", Emptying::AfterRead, List(_pmxGiftTables), [](const Row& row) {
        return PmxXianDingGiftTable{
            .HeroImageName = row["HeroImageName"],
            .HeroImagePos = row["HeroImagePos"].List<float>('/'),
        };
    });
}

std::shared_ptr<Config::CfgPmxXianDingGift::PmxXianDingGiftTable> Config::CfgPmxXianDingGift::GetPmxGiftTable(
    std::string_view heroImageName) {
    return OrLog(Lookup(_pmxGiftTables, &PmxXianDingGiftTable::HeroImageName, heroImageName), LogLevel::Error,
                 "Not found ct_pmx_xianding_gift table : {0}", heroImageName);
}

// To read text written like the `HeroImagePos` column, pass '/' as the separator.
std::vector<float> Config::CfgPmxXianDingGift::StringToFloatList(std::string_view str, char separator) {
    return Cell(str).List<float>(separator);
}

void Config::CfgFuXingGift::LoadData() {
    Load("ct_fuxing_gift", List(_fuXingGiftTables), [](const Row& row) {
        return FuXingGiftTable{
            .ActivityId = row["ActivityId"],
            .MainTemplateName = row["MainTemplateName"],
            .FishDockIconName = row["FishDockIconName"],
        };
    });
}

// Event ids are compared as text, so "7" and "07" are different events. A miss is not logged here,
// unlike in the two lookups above.
std::shared_ptr<Config::CfgFuXingGift::FuXingGiftTable> Config::CfgFuXingGift::GetFuXingGiftTable(
    std::string_view activityID) {
    return Lookup(_fuXingGiftTables, &FuXingGiftTable::ActivityId, activityID);
}

// Whichever file is named, its rows go into the same map, and nothing in a row records the file it
// came from. A caller that switches tabs has to load the right file before it looks up a card.
void Config::CfgGiftMallGift::LoadData(std::string_view tableName) {
    Load(tableName, Emptying::AfterRead, Map(_tabInfoDic, "sub_gift_id"), [](const Row& row) {
        return GiftInfo{
            .SubGiftId = row["sub_gift_id"],
            .GiftId = row["gift_id"],
            .CardName = row["card_name"],
            .CardTitle = row["card_headline"],
            .SubTitle = row["card_subtitle"],
            .CardBg = row["card_bg"],
            .Slogan = row["card_slogan"],
            .CardDisPlay = row["card_reward_display"],
            .WindowRoot = row["window_root"],
            .WindowName = row["window_name"],
        };
    });
}

// Takes the sub-gift id, which is the map's key; `GiftId` is only a field of the row and cannot be
// used here.
std::shared_ptr<Config::CfgGiftMallGift::GiftInfo> Config::CfgGiftMallGift::GetGiftInfo(int32_t id) {
    return Lookup(_tabInfoDic, id);
}

// This map shares its name and key column with the one for the mall's cards, but it belongs to
// another struct, so loading one leaves the other as it was.
void Config::CfgGiftMallShop::LoadData() {
    Load("ct_gift_mall_shop", Emptying::AfterRead, Map(_tabInfoDic, "sub_gift_id"), [](const Row& row) {
        return GiftInfo{
            .SubGiftId = row["sub_gift_id"],
            .GiftId = row["gift_id"],
            .Des = row["desc"],
            .ProductId = row["product_id"],
            .Price = row["price"],
            .MainTitle = row["main_title"],
            .SubTitle = row["sub_title"],
            .Icon = row["icon"],
            .RewardDes = row["reward_des"],
            .CardName = row["card_name"],
        };
    });
}

std::shared_ptr<Config::CfgGiftMallShop::GiftInfo> Config::CfgGiftMallShop::GetGiftInfo(int32_t id) {
    return Lookup(_tabInfoDic, id);
}

// The value is the bare description, so the item id survives only as the key. The struct has no
// getter, and callers read the map directly.
void Config::CfgZhenBaoGeBagSell::LoadData() {
    Load("ct_zhenbaoge_sell_item", Map(_passDatas, "item_id"),
         [](const Row& row) { return row["zhenbaoge_bag_desc"].As<std::string>(); });
}

}  // namespace Fish
