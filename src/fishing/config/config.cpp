/*
 * Keeps the one current table store and replaces it as a whole. Init puts a new Config into the
 * static inst and runs the loaders on it one after another; Reload does just that, and Reset adds
 * a runtime hook afterwards. The maps are members and go with their store, while bossIdMap is
 * static and stays through a replacement. The readers at the end return their data to the caller
 * and leave the store alone.
 */
#include "fishing/config/config.h"

#include "fishing/config/ports.h"
#include "fishing/config/text_files.h"
#include "platform/core/error.h"
#include "platform/json/json.h"

namespace Fish {

using namespace Platform;

// Static initializers in other source files may run before this one, so they must not use the
// store.
std::shared_ptr<Config> Config::inst = std::make_shared<Config>();
IdMap Config::bossIdMap;

// Out of line, so that only this file compiles the making and unmaking of some sixty maps.
Config::Config() = default;
Config::~Config() = default;

Config& Config::Store() { return Require(inst, "The table store"); }

void Config::Init() {
    // The new store becomes current before it is filled, so a static lookup made during loading
    // sees only the tables read by then. A reference into the old store dangles once its last
    // owner lets go.
    inst = std::make_shared<Config>();
    Config& store = *inst;
    store.LoadPublicConfigs();
    store.LoadLanguage();
    store.LoadFish();
    store.LoadFishFrame();
    store.LoadItem();
    store.LoadItemNew();
    store.LoadItemBox();
    store.LoadItemFragment();
    store.LoadWeapon();
    store.LoadWeaponUnlock();
    store.LoadWeaponForge();
    store.LoadLottery();
    store.LoadLotteryUnion();
    store.LoadUserLvel();
    store.LoadSkill();
    store.LoadUserName();
    store.LoadScene();
    store.LoadCompetition();
    store.LoadMiniGame1();
    store.LoadMiniGame2();
    store.LoadMatchTask();
    store.LoadTurnTable();
    store.LoadExperssion();
    store.LoadDuanWuTask();
    store.LoadDailyQuest();
    store.LoadDailyQuestLucky();
    store.LoadDailyQuestReward();
    store.LoadNewShare();
    store.LoadRebateTask();
    store.LoadMerryChristmas();
    store.LoadMerryChristmasRanking();
    store.LoadMerryChristmasTask();
    store.LoadMerryChristmasTips();
    store.LoadBigMonsterReward();
    store.LoadStoreConfig();
    store.LoadProducts();
    store.LoadNewbieTask();
    store.LoadMoneyTree();
    store.LoadCardSys();
    store.LoadCardSysInfo();
    store.LoadConfigBossEffect();
    store.LoadConfigWing();
    store.LoadPaotai();
    store.LoadForge();
    store.LoadConfigMonopoly();
    store.LoadConfigGuideInfo();
    store.LoadConfigEggTips();
    store.LoadCannon();
    store.LoadCannonEffect();
    store.LoadCannonSpeciality();
    store.LoadCannonFragment();
    store.LoadConfigSeries();
    store.LoadAchievement();
    store.LoadFragmentMap();
    store.LoadBlendShader();
    store.LoadEmoji();
    LoadBossResIdMappingConfig();
}

void Config::Reset() {
    Init();
    // An exception from Init skips the hook, and an unset hook is passed over.
    if (const auto& initTableRuntime = ConfigPorts::Get().initTableRuntime) initTableRuntime();
}

void Config::Reload() { Init(); }

void Config::Clear() { bossIdMap.clear(); }

RawTable Config::LoadRawTable(std::string_view tableName, std::string_view folder) {
    return Tables::ReadTable(tableName, folder);
}

RawTable Config::LoadRawTable(std::string_view tableName, std::vector<std::string>& fields, std::string_view folder) {
    RawTable table = LoadRawTable(tableName, folder);
    // Reached only after a successful read, so when that throws, the caller's list keeps its old
    // names.
    fields = table.Fields();
    return table;
}

JsonObject Config::LoadJsonFile(std::string_view tableName) {
    Json json = ParseJson(Tables::ReadText(tableName), tableName);
    // A root such as [1, 2] is valid JSON but stops here, because get_object below needs an
    // object. The move then hands over the members instead of copying the whole tree.
    if (!json.is_object()) throw FormatError("{} is not a JSON object", tableName);
    return std::move(json.get_object());
}

}  // namespace Fish
