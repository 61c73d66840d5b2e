/*
 * Loads how bosses are shown, how their drops appear, the priority of music and the icons of
 * legendary fish. Each loader turns rows into records in a static container, which the getters
 * search afterwards. Much of the work lies in the defaults: the boss show tells an empty cell from
 * a column that the file lacks, and the legend table gives empty scales a 1.
 */
#include "fishing/config/ondemand/bosses.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

/// The table names two folders of templates otherwise than the packages do.
std::string CurrentLocation(std::string_view location) {
    // "BossShow/skin_7" becomes "BossShow/Template/skin_7". The new path no longer starts with the
    // old prefix, so a location that is already current passes unchanged. Neither prefix begins
    // with the other, so the order of the pairs does not matter.
    constexpr std::pair<std::string_view, std::string_view> kMoved[] = {
        {"BossShow/skin_", "BossShow/Template/skin_"},
        {"CannonSkin/TemplateVip/", "CannonSkin/Template/"},
    };
    for (const auto& [from, to] : kMoved) {
        // Returns at the first match, so at most one pair is applied to a path.
        if (location.starts_with(from)) return Replace(location, from, to);
    }
    return std::string(location);
}

std::vector<int32_t> Rooms(const Cell& cell) {
    // An empty cell gives a list with the one room 0, not an empty list. Otherwise "3|5" gives 3
    // and 5, and pieces that are not numbers are left out.
    return cell.Empty() ? std::vector{0} : cell.List<int32_t>('|', kSkipBadPieces);
}

}  // namespace

void Config::CfgBossShow::LoadData() {
    // The boss id is the row's key, not a named column. IfEmpty covers an empty cell, while Has
    // and IfAbsent cover a missing column; skipEnterAnim needs both checks to end at 0. An empty
    // showUITime takes showTime, so a showTime of 3.5 gives 3.5 for both. TagName keeps a missing
    // column (nothing) apart from an empty cell. Designated initializers must follow the order of
    // the members, so add a new field at the same place in both.
    Load("ct_boss_show", List(_tables), [](const Row& row) {
        return Table{
            .bossId = row.Key(),
            .bossType = row["bossType"],
            .bossName1 = row["bossName1"],
            .bossName2 = row["bossName2"],
            .bossDesc1 = row["bossDesc1"],
            .bossDesc2 = row["bossDesc2"],
            .bossHeadAtlas = row["bossHeadAtlas"],
            .bossHead = row["bossHead"],
            .battleState = row["battleState"].IfEmpty(-1),
            .resLocation = CurrentLocation(row["resLocation"].Text()),
            .bgMusic = row["bgMusic"],
            .enterMusic = row["enterMusic"],
            .bgImage = row["bgImage"],
            .showTime = row["showTime"],
            .canRotation = row["canRotation"].IfEmpty(false),
            .showSourceBtn = row["showSourceBtn"].IfEmpty(false),
            .showEnterRoomBtn = row["showEnterRoomBtn"].IfEmpty(false),
            .skinId = row["skinId"].IfEmpty(0),
            .showUITime = row["showUITime"].IfEmpty<float>(row["showTime"]),
            .skipEnterAnim = row.Has("skip_enter_anim") ? row["skip_enter_anim"].IfEmpty(0) : 0,
            .ShowBomb = row.IfAbsent("show_bomb", false),
            .BombCD = row.IfAbsent("bombCD", 0.0f),
            .ImgBg = row["img_bg"],
            .Video = row["video"],
            .TagName = row.Has("tag_name") ? std::optional(row["tag_name"].As<std::string>()) : std::nullopt,
            .ListHeadIcon = row["list_head_icon"],
            .roomIds = Rooms(row["roomId"]),
        };
    });
}

std::shared_ptr<Config::CfgBossShow::Table> Config::CfgBossShow::GetTable(int32_t bossId) {
    // Compares bossId, which came from the row's key; a miss is not logged here.
    return Lookup(_tables, &Table::bossId, bossId);
}

void Config::CfgBossDrop::LoadData() {
    // If two rows share an itemId, the later one stays.
    Load("ct_boss_drop", Map(_bossDropTables, "itemId", Duplicate::LastWins), [](const Row& row) {
        return CfgBossDropTable{
            .itemId = row["itemId"],
            .ItemStr = row["ItemStr"],
            .iconStr = row["iconStr"],
            .DropType = row["DropType"],
            .DockStr = row["DockStr"],
            .IsFlyDock = row["IsFlyDock"],
            .MaxShowCount = row["MaxShowCount"],
            .DropTiming = row["dropTiming"],
        };
    });
}

void Config::CfgGameMusic::LoadData() {
    // The name column is both the map key and musicName, and a later row with the same name
    // replaces the earlier one.
    Load("ct_game_music", Map(_bossMusicTables, "name", Duplicate::LastWins), [](const Row& row) {
        return MusicData{
            .priority = row["priority"],
            .musicName = row["name"],
        };
    });
}

std::shared_ptr<Config::CfgGameMusic::MusicData> Config::CfgGameMusic::GetMusicCfg(std::string_view key) {
    return Lookup(_bossMusicTables, key);
}

void Config::CfgLegendTask::LoadData() {
    // An empty position becomes 0 and an empty scale 1, so the icon keeps its size. The members
    // themselves start at 0, so the 1 comes from here alone. The coming_ columns fill the Comming
    // members.
    Load("ct_legend_task", Map(_tables, "fish_id"), [](const Row& row) {
        return Table{
            .FishId = row["fish_id"],
            .FishType = row["fish_type"],
            .FishName = row["fish_name"],
            .AtlasName = row["atlas_name"],
            .IconName = row["icon_name"],
            .CommingAtlas = row["coming_atlas"],
            .CommingIcon = row["coming_icon"],
            .X1 = row["x1"].IfEmpty(0.0f),
            .Y1 = row["y1"].IfEmpty(0.0f),
            .XScale1 = row["xscale1"].IfEmpty(1.0f),
            .YScale1 = row["yscale1"].IfEmpty(1.0f),
            .X2 = row["x2"].IfEmpty(0.0f),
            .Y2 = row["y2"].IfEmpty(0.0f),
            .XScale2 = row["xscale2"].IfEmpty(1.0f),
            .YScale2 = row["yscale2"].IfEmpty(1.0f),
        };
    });
}

std::shared_ptr<Config::CfgLegendTask::Table> Config::CfgLegendTask::GetTable(int32_t bossId) {
    // The map is keyed by fish_id, so the boss id passed in has to be a fish id.
    return OrLog(Lookup(_tables, bossId), LogLevel::Error, "can not find table cfg legend task {0}", bossId);
}

float Config::CfgLegendTask::ConvertToFloat(std::string_view str, float defaultValue) {
    // The default is for empty text: "" with 1 gives 1, and "0.5" gives 0.5.
    return Cell(str).IfEmpty(defaultValue);
}

}  // namespace Fish
