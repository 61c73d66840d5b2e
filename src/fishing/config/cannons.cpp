/*
 * Loads the tables for cannons, their specialities, series and wings into the shared Store(), and
 * answers lookups and description texts from it. Each loader maps one table row to one record,
 * with cells converting to the type of the member they fill. Two sets of cannons exist: cfgCannons
 * holds the table, while cannons holds the selection that RefreshCannon makes from it. The tables
 * must be loaded before RefreshCannon, and the getters that read cannons find nothing until it has
 * run.
 */
#include "fishing/config/cannons.h"

#include <algorithm>
#include <ranges>

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

// Marks the step that counts now; the other steps of a description use the dim colour.
constexpr std::string_view kBright = "#fAE53B";
constexpr std::string_view kDim = "#849D9E";

/// Reads "1,2;3".
std::vector<std::vector<int32_t>> IdGroups(const Cell& cell) {
    std::vector<std::vector<int32_t>> groups;
    // "1,2;3" becomes {1, 2} and {3}. A piece that is not a number becomes 0 and so keeps its
    // position in the group.
    for (const Cell& group : cell.Split(';')) groups.push_back(group.List<int32_t>(',', kBadPieceIsZero));
    return groups;
}

/// Reads "1001:5,1002:3;1003:2". What is not a pair is ignored, and so is a group without one.
std::vector<std::vector<Config::Cannon::Item>> MaterialGroups(const Cell& cell) {
    std::vector<std::vector<Config::Cannon::Item>> groups;
    for (const Cell& group : cell.Split(';')) {
        std::vector<Config::Cannon::Item> items;
        for (const Cell& piece : group.Split(',')) {
            // In "1001:5,1002:3;1003:2" the first group gets 5 of item 1001 and 3 of item 1002,
            // the second 2 of item 1003.
            const auto pair = piece.Split(':');
            if (pair.size() == 2) items.push_back({.itemId = pair[0], .count = pair[1]});
        }
        // A group dropped here moves the later ones up by one, so an index into the result counts
        // only groups that hold a pair.
        if (!items.empty()) groups.push_back(std::move(items));
    }
    return groups;
}

/// Reads "1:10;5:20", or "0" for a speciality without levels.
std::optional<std::vector<Config::CannonSpecialityLevel>> Levels(const Cell& cell) {
    // No value is different from an empty list: GetCannonSpecialityDesc then shows the plain
    // description without any steps.
    if (cell.Text() == "0") return std::nullopt;
    std::vector<Config::CannonSpecialityLevel> levels;
    for (const Cell& step : cell.Split(';')) {
        // A step with fewer than two parts throws and ends the load. Parts beyond the second are
        // ignored, so "1:10:7" reads as level 1 with 10 percent.
        const auto pair = step.SplitAtLeast(':', 2);
        levels.push_back({.level = pair[0], .percent = pair[1]});
    }
    return levels;
}

/// The last step that the level unlocks, counted from 1; 0 for none.
size_t HighestStep(const Config::CannonSpeciality& speciality, int32_t level) {
    // The search runs down from the last step and stops at the first that is low enough, so the
    // steps must be in ascending order of level. With "1:10;5:20", level 4 gives 1, level 5 gives
    // 2 and level 0 gives 0.
    size_t number = speciality.levels ? speciality.levels->size() : 0;
    while (number > 0 && (*speciality.levels)[number - 1].level > level) --number;
    return number;
}

std::shared_ptr<Config::Cannon> ByIdOrItem(const RowMap<int32_t, Config::Cannon>& cannons, int32_t id) {
    // The cannon id wins: a number that is both one cannon's id and another's item finds the
    // first. The item is tried only when no cannon has that id.
    const auto cannon = Lookup(cannons, id);
    return cannon ? cannon : Lookup(cannons, &Config::Cannon::item_id, id);
}

}  // namespace

void Config::LoadCannon() {
    // The same rows also feed an index from item to cannon. Cannons without an item must be kept
    // out of it, because two of them sharing item_id 0 would count as a duplicate, and duplicates
    // fail.
    const auto byItem = Where([](const Cannon& cannon) { return cannon.item_id > 0; },
                              Map(_itemID2CannonIDCaches, "item_id", Duplicate::Fails, &Cannon::cannonId));
    Load("ct_cannon", All(Map(cfgCannons), byItem), [](const Row& row) {
        return Cannon{
            .cannonId = row.Key(),
            .maxLevel = row["level"],
            .series = row["series"],
            .series_icon = row["series_icon"],
            .name = row["name"],
            .quality = row["quality"],
            .tag = row["tag"],
            .width = row["width"],
            .frag_id = row["frag_id"],
            .series_id = row["series_id"],
            .item_id = row["item_id"],
            .now_open = row["now_open"],
            .isLaserFury = row["fury_type"],
            .style = row["style"].List<int32_t>(',', kBadPieceIsZero),
            .fire = row["fire"].List<int32_t>(',', kBadPieceIsZero),
            .fury = row["fury"].List<int32_t>(',', kBadPieceIsZero),
            .fireAudio = row["audio"].List<std::string>(','),
            .furyAudio = row["audio"].List<std::string>(','),
            .effect = IdGroups(row["effect"]),
            .speciality = IdGroups(row["speciality"]),
            .material = MaterialGroups(row["material"]),
            .method = row["method"].List<int32_t>(',', kBadPieceIsZero),
        };
    });
}

void Config::LoadCannonEffect() {
    Load("ct_cannon_effect", Map(cannonEffects), [](const Row& row) {
        return CannonEffect{
            .id = row.Key(),
            .name = row["name"],
            .icon = row["icon"],
            .detail = row["detail"],
            .desc = row["desc"],
        };
    });
}

void Config::LoadCannonSpeciality() {
    // The table writes a line break in "desc" as a backslash and an "n"; the two characters are
    // replaced here, once, so readers of the record get a real line break.
    Load("ct_cannon_speciality", Map(cannonSpeciality), [](const Row& row) {
        return CannonSpeciality{
            .id = row.Key(),
            .name = row["name"],
            .icon = row["icon"],
            .desc = Replace(row["desc"].Text(), "\\n", "\n"),
            .levels = Levels(row["unlock"]),
        };
    });
}

void Config::LoadCannonFragment() {
    // The records come from the method table and end up in cannonMethods, where GetCannonMethod
    // finds them.
    Load("ct_cannon_method", Map(cannonMethods), [](const Row& row) {
        return CannonMethod{
            .id = row.Key(),
            .icon = row["icon"],
            .desc = row["desc"],
            .action = row["action"],
        };
    });
}

void Config::LoadConfigSeries() {
    Load("ct_series", Map(configSeriesDic), [](const Row& row) {
        return ConfigSeries{
            .seriesId = row.Key(),
            .series = row["series"],
            .seriesIcon = row["series_icon"],
        };
    });
}

void Config::LoadPaotai() {
    // The row key doubles as the cannon's id, which is what GetPaotai looks up.
    Load("ct_paotai", Map(paotais), [](const Row& row) {
        return Paotai{
            .crg_id = row.Key(),
            .weapon_icon = row["weapon_icon"],
            .weapon_key = row["weapon_key"],
            .weapon2_key = row["weapon2_key"],
            .item_id = row["item_id"],
            .time_limit = row["time_limit"],
            .name = row["name"],
            .obtain = row["obtain"],
            .fire_audio = row["fire_audio"],
            .fury_audio = row["fury_audio"],
            .fire_bullet = row["fire_bullet"],
            .fury_bullet = row["fury_bullet"],
            .fire_bullet_node = row["fire_bullet_node"],
            .fury_bullet_node = row["fury_bullet_node"],
        };
    });
}

void Config::LoadConfigWing() {
    Load("ct_wing", Map(configWingsDic), [](const Row& row) {
        return ConfigWing{
            .wingId = row.Key(),
            .wingIcon = row["wing_icon"],
            .name = row["name"],
            .namePicture = row["name_picture"],
            .skillDescribe = row["skill_describe"],
            .skillSwitch = row["skill_switch"],
            .permanent = row["permanent"],
            .wingPicture = row["wing_picture"],
            .wingSkeleton = row["wing_skeleton"],
            .obtain = row["obtain"],
            .ui_scale = row["ui_scale"],
            .effects = row["effect_id"].List<int32_t>(',', kBadPieceIsZero),
            .series = row["series"],
            .series_icon = row["series_icon"],
            .width = row["width"],
            .speciality = IdGroups(row["speciality_id"]),
        };
    });
}

std::shared_ptr<Config::CannonEffect> Config::GetCannonEffect(int32_t id) { return Lookup(Store().cannonEffects, id); }

std::shared_ptr<Config::CannonSpeciality> Config::GetCannonSpeciality(int32_t id) {
    return Lookup(Store().cannonSpeciality, id);
}

std::shared_ptr<Config::CannonMethod> Config::GetCannonMethod(int32_t id) { return Lookup(Store().cannonMethods, id); }

std::shared_ptr<Config::ConfigSeries> Config::GetSeries(int32_t id) { return Lookup(Store().configSeriesDic, id); }

std::shared_ptr<Config::Paotai> Config::GetPaotai(int32_t cannonId) { return Lookup(Store().paotais, cannonId); }

std::shared_ptr<Config::ConfigWing> Config::GetConfigWing(int32_t id) { return Lookup(Store().configWingsDic, id); }

RowList<Config::ConfigWing> Config::GetConfigWings() { return Records(Store().configWingsDic); }

void Config::RefreshCannon(const std::vector<int32_t>& cannonIds) {
    // The old selection goes first, so an error below leaves only the ids handled up to then.
    Store().cannons.clear();
    for (const int32_t id : cannonIds) {
        const auto cannon = Lookup(Store().cfgCannons, id);
        // Ids that the table doesn't know are skipped silently, even when repeated. A known id
        // given twice throws.
        if (cannon && !Store().cannons.emplace(id, cannon).second) throw KeyError("Cannon {} is given twice", id);
    }
}

RowList<Config::Cannon> Config::GetCannons() { return Records(Store().cannons); }

// Searches the current selection only; GetCfgCannon searches the whole table in the same way.
std::shared_ptr<Config::Cannon> Config::GetCannon(int32_t id) { return ByIdOrItem(Store().cannons, id); }

std::shared_ptr<Config::Cannon> Config::GetCfgCannon(int32_t id) { return ByIdOrItem(Store().cfgCannons, id); }

int32_t Config::ItemID2CannonID(int32_t itemID) {
    // The log entry doesn't stop the call: the caller still gets what Lookup returns for a missing
    // key.
    if (!Store()._itemID2CannonIDCaches.contains(itemID)) Log::Error("ItemID2CannonID failed : {0}", itemID);
    return Lookup(Store()._itemID2CannonIDCaches, itemID);
}

std::string Config::GetCannonResStr(int32_t id) {
    const auto cannon = Lookup(Store().cannons, id);
    // Only the selection is searched, and only by cannon id. An item id that GetCannon would
    // accept ends up here.
    if (!cannon) return "1";
    // With a single level or a single look there is nothing to tell apart, so the id alone is the
    // name. This also guarantees two or more looks below, which keeps the clamp's upper bound
    // above its lower one.
    if (cannon->maxLevel < 2 || cannon->style.size() < 2) return std::to_string(id);
    // Levels count from 1 and looks from 0. For cannon 7 with looks {10, 11, 12}, level 0 is
    // raised to 1 and gives "7_10", while level 5 is lowered to 3 and gives "7_12".
    const auto level = std::clamp<int64_t>(cannon->curLevel, 1, std::ssize(cannon->style));
    return fmt::format("{}_{}", id, At(cannon->style, level - 1));
}

std::string Config::GetCannonSpecialityDesc(int32_t id, int32_t curLevel) {
    const auto speciality = GetCannonSpeciality(id);
    if (!speciality) return "";
    if (!speciality->levels) return speciality->desc;

    // Stays 0 when no step is reached; the numbers below start at 1, so every line is then dim.
    const size_t highest = HighestStep(*speciality, curLevel);
    std::string text;
    for (size_t number = 1; const CannonSpecialityLevel& step : *speciality->levels) {
        if (number > 1) text += '\n';
        // Only the highest reached step is bright, but each reached step carries the unlocked
        // mark. With "1:10;5:20" at level 5, both lines have the mark and just the second is
        // bright.
        text += fmt::format("<color={0}>{1}{2}{3}% [{4}{5}] {6}</color>", number == highest ? kBright : kDim, number,
                            Str("string_ji:"), step.percent, step.level, Str("string_xingkejiesuo"),
                            curLevel >= step.level ? Str("string_yijiesuo") : "");
        ++number;
    }
    return text;
}

std::string Config::GetCannonUnlockedSpecialityDesc(int32_t cannonId, int32_t curLevel) {
    const auto cannon = Lookup(Store().cannons, cannonId);
    if (!cannon) return "";

    std::string text;
    int32_t highestLevel = 0;
    // The groups are flattened, so all specialities of the cannon compete for the single text that
    // is returned.
    for (const int32_t id : cannon->speciality | std::views::join) {
        const auto speciality = GetCannonSpeciality(id);
        const size_t number = speciality ? HighestStep(*speciality, curLevel) : 0;
        // A number above 0 also proves that the speciality exists and has levels, which the next
        // line relies on.
        if (number == 0) continue;
        const CannonSpecialityLevel& step = (*speciality->levels)[number - 1];
        // The step with the highest required level wins, not the one with the highest percentage.
        // If one speciality has reached a step for level 1 and another a step for level 5, the
        // second is shown. On a tie the earlier one stays.
        if (step.level <= highestLevel) continue;
        highestLevel = step.level;
        text = fmt::format("<color={0}>{1}\n{2}{3}{4}% [{5}{6}] {7}</color>", kBright, Str(speciality->desc), number,
                           Str("string_ji:"), step.percent, step.level, Str("string_xingkejiesuo"),
                           Str("string_yijiesuo"));
    }
    return text;
}

}  // namespace Fish
