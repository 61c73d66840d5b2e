#include "fishing/config/items.h"

#include <algorithm>

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

constexpr int32_t kGold = 101;
constexpr int32_t kDiamond = 102;
constexpr int32_t kEssence = 2025;
constexpr std::string_view kItemPrefix = "item:";

/// An item whose key is a word and not a number.
struct NamedItem {
    std::string_view key;
    int32_t id;
    std::string_view icon;
};

constexpr NamedItem kNamedItems[] = {
    {"user:chip", kGold, "icon_gold"},
    {"user:diamond", kDiamond, "icon_diamond"},
    {"user:medal", 103, "icon_medal"},
    {"user:coupon", 103, "icon_medal"},
    {"user:conch", 104, ""},
    {"user:drips", kEssence, "icon_jingcui"},
    {"item:all_privilege", 959595, ""},
    {"gangzhu", 3588, ""},
};

const NamedItem* FindNamed(std::string_view key) {
    const auto* named = std::ranges::find(kNamedItems, key, &NamedItem::key);
    return named == std::end(kNamedItems) ? nullptr : named;
}

std::optional<int32_t> IdIn(std::string_view key) {
    if (key.starts_with(kItemPrefix)) key.remove_prefix(kItemPrefix.size());
    const auto id = TryParse<int32_t>(key);
    return id ? std::optional(Config::AdjustItemId(*id)) : std::nullopt;
}

std::string IconOf(std::string_view key, const RowMap<int32_t, Config::Item>& items, std::string Config::Item::*icon) {
    if (const NamedItem* named = FindNamed(key)) return std::string(named->icon);
    const auto id = IdIn(key);
    return id ? FieldOr(Lookup(items, *id), icon) : "";
}

int32_t ServerId(int32_t itemId) { return itemId < Config::kServerOffset ? itemId + Config::kServerOffset : itemId; }

}  // namespace

void Config::LoadItem() {
    Load("ct_item_new", Map(items), [](const Row& row) {
        return Item{
            .itemId = row.Key(),
            .skillId = row["skill_id"],
            .value = row["value"],
            .maxNumber = row["max_number"],
            .price = row["price"],
            .icon = row["icon"],
            .bigIcon = row["big_icon"],
            .itemName = row["item_name"],
            .itemDesc = row["preview_desc1"],
            .itemDesc2 = row["preview_desc2"],
            .actions = row["actions"].List<std::string>(',', kOptionalList),
            .serve_id = ServerId(row.Key()),
        };
    });
}

void Config::LoadItemNew() {
    Load("ct_item_new", Map(itemsTables), [](const Row& row) {
        return ItemTable{
            .itemId = row.Key(),
            .skillId = row["skill_id"],
            .visibleInBag = row["visible_in_bag"].NonZero(),
            .value = row["value"],
            .price = row["price"],
            .maxNumber = row["max_number"],
            .icon_atlas = row["icon_atlas"],
            .icon = row["icon"],
            .bigIcon = row["big_icon"],
            .itemName = row["item_name"],
            .bagDesc1 = row["item_bag_desc1"],
            .bagDesc2 = row["item_bag_desc2"],
            .actions = row["actions"].List<std::string>(',', kOptionalList),
            .time_limit = row["time_limit"],
            .vip_limit = row["vip_limit"],
            .vip_limit_new = row["vip_limit_new"],
            .group_id = row["group_id"],
            .quality = row["quality"],
            .item_type = row["item_type"],
            .preview_title = row["preview_title"],
            .preview_desc1 = row["preview_desc1"],
            .preview_desc2 = row["preview_desc2"],
            .preview_posX = row["preview_positionX"],
            .preview_posY = row["preview_positionY"],
            .preview_zoom = row["preview_zoom"],
            .sort_order = row["sort_order"],
            .award_display = row["award_display"],
        };
    });
}

void Config::LoadItemBox() {
    Load("ct_item_box", Map(itemBoxTables), [](const Row& row) {
        return ItemBoxTable{
            .itemId = row.Key(),
            .BoxType = row["box_item_type"],
            .RandomType = row["random_type"],
            .ItemList = row["item_view_list"].List<int32_t>(';', kSkipEmptyPieces),
            .ItemCounts = row["count_view_list"].List<int32_t>(';', kSkipEmptyPieces),
        };
    });
}

void Config::LoadItemFragment() {
    const auto byTarget =
        Map(itemIDMapFragmentIDCache, "target_item_id", Duplicate::FirstWins, &ItemFragmentTable::itemId);
    Load("ct_item_fragment", All(Map(itemFragmentTables), byTarget), [](const Row& row) {
        return ItemFragmentTable{
            .itemId = row.Key(),
            .targetItemID = row["target_item_id"],
            .useCopies = row["use_copies"],
        };
    });
}

void Config::LoadFragmentMap() {
    Load("ct_fragment_map", Map(fragmentMap), [](const Row& row) { return row["item"].As<int32_t>(); });
}

std::shared_ptr<Config::ItemTable> Config::GetItemTable(int32_t itemId) {
    return OrLog(Lookup(Store().itemsTables, itemId), LogLevel::Warning, "Not found item id : {0}", itemId);
}

std::shared_ptr<Config::ItemBoxTable> Config::GetItemBoxTable(int32_t itemId) {
    return OrLog(Lookup(Store().itemBoxTables, itemId), LogLevel::Warning, "Not found item box id : {0}", itemId);
}

std::shared_ptr<Config::ItemFragmentTable> Config::GetItemFragmentTable(int32_t itemId) {
    return OrLog(Lookup(Store().itemFragmentTables, itemId), LogLevel::Warning, "Not found item fragment id : {0}",
                 itemId);
}

std::shared_ptr<Config::Item> Config::GetItem(int32_t itemId) {
    const auto currency = [](const char* icon, std::string_view nameKey) {
        return std::make_shared<Item>(Item{.icon = icon, .itemName = Str(nameKey), .itemDesc = Str(nameKey)});
    };
    switch (itemId) {
        case kEssence: return currency("icon_jingcui", "string_jingcui");
        case kDiamond: return currency("icon_diamond", "string_zuanshi");
        case kGold: return currency("icon_gold", "string_jinbi");
        default: return Lookup(Store().items, itemId);
    }
}

std::optional<std::string> Config::GetItemIcon(int32_t itemId) {
    if (const auto item = Lookup(Store().items, itemId)) return item->icon;
    if (itemId == kGold) return "icon_gold";
    if (itemId == kDiamond) return "icon_diamond";
    return std::nullopt;
}

std::string Config::GetItemIcon(std::string_view name) { return IconOf(name, Store().items, &Item::icon); }

std::string Config::GetItemBigIcon(std::string_view name) { return IconOf(name, Store().items, &Item::bigIcon); }

int32_t Config::GetItemId(std::string_view name) {
    if (const NamedItem* named = FindNamed(name)) return named->id;
    return IdIn(name).value_or(0);
}

int32_t Config::AdjustItemId(int32_t itemId) {
    return itemId > kServerOffset && itemId < 2 * kServerOffset ? itemId - kServerOffset : itemId;
}

int32_t Config::GetServeId(int32_t itemId) { return FieldOr(Lookup(Store().items, itemId), &Item::serve_id); }

int32_t Config::GetItemIdByIcon(std::string_view icon) {
    return FieldOr(Lookup(Store().items, &Item::icon, icon), &Item::itemId);
}

int32_t Config::FragmentID2ItemID(int32_t fragmentID) {
    return FieldOr(Lookup(Store().itemFragmentTables, fragmentID), &ItemFragmentTable::targetItemID);
}

int32_t Config::ItemID2FragmentID(int32_t itemID) {
    if (!Store().itemIDMapFragmentIDCache.contains(itemID)) Log::Error("Not found item fragment : {0}", itemID);
    return ItemID2FragmentIDNoError(itemID);
}

int32_t Config::ItemID2FragmentIDNoError(int32_t itemID) { return Lookup(Store().itemIDMapFragmentIDCache, itemID); }

std::optional<std::string> Config::GetFragmentItemName(std::string_view name) {
    if (!name.starts_with(kItemPrefix)) return std::nullopt;
    const auto found = Store().fragmentMap.find(Parse<int32_t>(name.substr(kItemPrefix.size())));
    if (found == Store().fragmentMap.end()) return std::nullopt;
    return fmt::format("item:{0}", found->second);
}

int32_t Config::FragmentId2ArtifaceId(int32_t fragmentId) {
    const auto found = Store().fragmentMap.find(Narrow<int32_t>(int64_t{fragmentId} + kServerOffset));
    return found == Store().fragmentMap.end() ? fragmentId : Narrow<int32_t>(int64_t{found->second} - kServerOffset);
}

void Config::ReplaceItemDescAction() {}

}  // namespace Fish
