/*
 * Loads the data of three gift events. The first two each read a version table and a boss table
 * into two maps by text key, and their records leave out the id, so code that needs it has to take
 * it from the map. The third reads one table into a list, which is searched by version name.
 */
#include "fishing/config/ondemand/boss_gifts.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

void Config::CfgBossGift::LoadData() {
    // Cleared before the versions are read, so if that load throws, new or partly loaded versions
    // do not stand beside the bosses of an earlier load.
    _bossgift_bosses_dict.clear();
    // The initializer leaves out version, so it stays empty in the record.
    Load("ct_boss_gift_versioninfo", Map(_bossgift_versions_dict), [](const Row& row) {
        return BossGiftVersionInfo{
            .title = row["title"],
            .activity_atlas = row["activity_atlas"],
            .activity_sprite = row["activity_sprite"],
            .avatar = row["avatar"],
            .dock_hall_sprite = row["dock_hall_sprite"],
            .dock_game_sprite = row["dock_game_sprite"],
            .lihui_pos_x = row["lihui_pos_x"],
            .lihui_pos_y = row["lihui_pos_y"],
        };
    });
    // fishId stays 0 in each record. The map's key is text although fishId is a number, so a
    // search by fish needs the id as text. The multiple is kept as text too.
    Load("ct_boss_gift_bossinfo", Map(_bossgift_bosses_dict), [](const Row& row) {
        return BossGiftBossInfo{
            .fish_book_atlas = row["fish_book_atlas"],
            .fish_book_sprite = row["fish_book_sprite"],
            .multiple = row["multiple"],
            .name = row["name"],
        };
    });
}

void Config::CfgZSGiftOne::LoadData() {
    // The same order as in CfgBossGift: the old bosses go before the new versions come in.
    _zsgift_one_bosses_dict.clear();
    // Here ui_type is stored as text, so compare it with strings and not with numbers.
    Load("ct_zsgift_one_versioninfo", Map(_zsgift_one_versions_dict), [](const Row& row) {
        return ZSGiftOneVersionInfo{
            .title = row["title"],
            .activity_atlas = row["activity_atlas"],
            .activity_sprite = row["activity_sprite"],
            .avatar_boss_tab = row["avatar_boss_tab"],
            .dock_hall_sprite = row["dock_hall_sprite"],
            .dock_game_sprite = row["dock_game_sprite"],
            .ui_type = row["ui_type"],
        };
    });
    // In this event fishId is text, so it stays empty rather than 0.
    Load("ct_zsgift_one_bossinfo", Map(_zsgift_one_bosses_dict), [](const Row& row) {
        return ZSGiftOneBossInfo{
            .fish_book_atlas = row["fish_book_atlas"],
            .fish_book_sprite = row["fish_book_sprite"],
            .icon_catch_target = row["icon_catch_target"],
            .name = row["name"],
        };
    });
}

void Config::CfgZhanShenGift2::LoadData() {
    // HeroLiHuiEffectName comes from the column HeroEffectName. Both positions are cut at '/', so
    // "10/-20.5" gives 10 and -20.5; how many numbers there are is not checked here.
    Load("ct_zhanshen_gift2", List(_zhanShenGiftTables), [](const Row& row) {
        return ZhanShenGiftTable{
            .VersionName = row["VersionName"],
            .HeroLiHuiAtlasName = row["HeroLiHuiAtlasName"],
            .HeroLiHuiEffectName = row["HeroEffectName"],
            .HeroNameAtlas = row["HeroNameAtlas"],
            .SuiPianName = row["SuiPianName"],
            .HeroName = row["HeroName"],
            .HeroLiHuiAtlasPos = row["HeroLiHuiAtlasPos"].List<float>('/'),
            .HeroNameAtlasPos = row["HeroNameAtlasPos"].List<float>('/'),
        };
    });
}

std::shared_ptr<Config::CfgZhanShenGift2::ZhanShenGiftTable> Config::CfgZhanShenGift2::GetZhanShenGiftTable(
    std::string_view name) {
    // The name is compared with VersionName, not with HeroName. A miss is logged at Info level and
    // the result is still returned, so the caller has to test it.
    return OrLog(Lookup(_zhanShenGiftTables, &ZhanShenGiftTable::VersionName, name), LogLevel::Info,
                 "Not found zhanshenGift table : {0}", name);
}

std::vector<float> Config::CfgZhanShenGift2::StringToFloatList(std::string_view str, char separator) {
    // Uses the caller's separator, while the table's own columns are cut at '/'.
    return Cell(str).List<float>(separator);
}

}  // namespace Fish
