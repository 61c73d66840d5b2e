#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "fishing/config/raw_table.h"
#include "fishing/config/storage.h"
#include "platform/core/format.h"

namespace Fish {

/// The fishing game's design data: filled once for each game start, and read through static lookups on the main thread.
///
/// A lookup hands out the stored record itself, so what a caller writes into it stays until the next `Init`. A miss
/// gives null, 0, an empty text or nothing, and is silent unless the lookup says otherwise. Maps keep the order of
/// their files. Within this class, `Fish` is the record and not the namespace.
class Config {
public:
    /// The server's id of an item lies this far above the tables' own.
    static constexpr int32_t kServerOffset = 10000;

    /// The current store, which is empty before the first `Init`.
    static std::shared_ptr<Config> inst;
    /// A boss variant's resource id to that of its main boss.
    static IdMap bossIdMap;

    Config();
    ~Config();

    /// Replaces the store and loads every table. A load error ends it, and leaves what was read so far.
    static void Init();
    /// `Init`, and then the table's movement classes, paths and tracks.
    static void Reset();
    static void Reload();
    /// Empties `bossIdMap`, when the player leaves the game.
    static void Clear();

    /// Both throw when the file is missing.
    static RawTable LoadRawTable(std::string_view tableName, std::string_view folder);
    static RawTable LoadRawTable(std::string_view tableName, std::vector<std::string>& fields, std::string_view folder);
    static boost::json::object LoadJsonFile(std::string_view tableName);

    // Language texts.
    Platform::OrderedMap<std::string, std::string> strs;

    /// The display text of a language key; the key itself when it has none.
    static std::string Str(std::string_view key);

    /// Fills the display text's placeholders "{0}", "{1}" and so on.
    template <class... Args>
    static std::string StrFormat(std::string_view key, const Args&... args) {
        return Platform::Format(Str(key), args...);
    }

    // Game-wide settings. A number or a flag that is absent throws.
    boost::json::object jObjPublicConfig;
    Platform::OrderedMap<std::string, boost::json::value> publicConfigers;

    static bool IsUseFishMedal();
    static IdMap WeekMemberReward();
    static IdMap RealNameAuthReward();
    static std::optional<std::string> RealNameAuthUrl();
    static int32_t CloudId();
    static std::optional<std::string> BIReportUrl();
    static int32_t vipRecharge(int32_t vipLevel);
    static int32_t MultiplyBase();
    static int64_t ChangeRedNum();
    static int64_t ChangeBlackNum();
    static std::vector<int64_t> BigwinBroadcastVoiceNums();
    /// The main boss of a variant; any other id as it is.
    static int32_t GetFishMainResId(int32_t oriId);

    // Items, boxes and fragments; their records are in items.h.
    struct Item;
    struct ItemTable;
    struct ItemBoxTable;
    struct ItemFragmentTable;

    RowMap<int32_t, Item> items;
    RowMap<int32_t, ItemTable> itemsTables;
    RowMap<int32_t, ItemBoxTable> itemBoxTables;
    RowMap<int32_t, ItemFragmentTable> itemFragmentTables;
    IdMap itemIDMapFragmentIDCache;  ///< An item to the first fragment that makes it.
    IdMap fragmentMap;               ///< A fragment to its artifact, both by the server's ids.

    /// Warns of a miss.
    static std::shared_ptr<ItemTable> GetItemTable(int32_t itemId);
    /// Warns of a miss.
    static std::shared_ptr<ItemBoxTable> GetItemBoxTable(int32_t itemId);
    /// Warns of a miss.
    static std::shared_ptr<ItemFragmentTable> GetItemFragmentTable(int32_t itemId);
    /// Gold, diamonds and essence are made anew on each call, with only an icon, a name and a description.
    static std::shared_ptr<Item> GetItem(int32_t itemId);
    static std::optional<std::string> GetItemIcon(int32_t itemId);
    /// The icon for an item key, such as "user:chip", "item:10050" or "50"; empty when it has none.
    static std::string GetItemIcon(std::string_view name);
    static std::string GetItemBigIcon(std::string_view name);
    /// The id that an item key names, or 0.
    static int32_t GetItemId(std::string_view name);
    /// Turns the server's ids 10001 to 19999 into the tables' own, and leaves all others.
    static int32_t AdjustItemId(int32_t itemId);
    static int32_t GetServeId(int32_t itemId);
    static int32_t GetItemIdByIcon(std::string_view icon);
    static int32_t FragmentID2ItemID(int32_t fragmentID);
    /// Logs a miss as an error.
    static int32_t ItemID2FragmentID(int32_t itemID);
    static int32_t ItemID2FragmentIDNoError(int32_t itemID);
    /// The item key of the artifact that a fragment's key belongs to. Throws when no number follows "item:".
    static std::optional<std::string> GetFragmentItemName(std::string_view name);
    /// The fragment's own id when it belongs to no artifact. The rules call it by this spelling.
    static int32_t FragmentId2ArtifaceId(int32_t fragmentId);
    /// Has no effect.
    static void ReplaceItemDescAction();

    // Weapons, skills and forging; their records are in weapons.h.
    struct Weapon;
    struct WeaponUnlock;
    struct WeaponForge;
    struct Forge;
    struct Skill;

    RowMap<int32_t, Weapon> weapons;
    RowMap<int32_t, WeaponUnlock> weaponUnlocks;
    RowMap<int32_t, WeaponForge> weaponForges;
    RowMap<int32_t, Forge> forges;
    RowMap<int32_t, Skill> skills;

    static std::shared_ptr<Weapon> GetWeapon(int32_t weaponId);
    static std::shared_ptr<WeaponUnlock> GetWeaponUnlock(int32_t weaponId);
    static std::shared_ptr<WeaponForge> GetWeaponForge(int32_t weaponId);
    static std::shared_ptr<Forge> GetForge(int32_t weaponId);
    static std::shared_ptr<Skill> GetSkill(int32_t skillId);
    static int64_t GetWeaponCost(int32_t weaponId);
    static int32_t GetWeaponSpeed(int32_t weaponId);
    static int32_t GetWeaponAddition(int32_t weaponId);
    static std::string GetWeaponName(int32_t weaponId);
    static int32_t GetSkillCost(int32_t skillId);
    static int32_t GetSkillWeapon(int32_t skillId);
    /// Reads the unlock chain again. Any type but "default" and "" takes the alternative costs, where the file has
    /// them.
    void ReLoadWeaponUnlock(std::optional<std::string_view> type);

    // Cannons, specialities and wings; their records are in cannons.h.
    struct Cannon;
    struct CannonEffect;
    struct CannonSpecialityLevel;
    struct CannonSpeciality;
    struct CannonMethod;
    struct ConfigSeries;
    struct Paotai;
    struct ConfigWing;

    RowMap<int32_t, Cannon> cfgCannons;
    RowMap<int32_t, Cannon> cannons;  ///< The active set, which shares the records of `cfgCannons`.
    IdMap _itemID2CannonIDCaches;
    RowMap<int32_t, CannonEffect> cannonEffects;
    RowMap<int32_t, CannonSpeciality> cannonSpeciality;
    RowMap<int32_t, CannonMethod> cannonMethods;
    RowMap<int32_t, ConfigSeries> configSeriesDic;
    RowMap<int32_t, Paotai> paotais;
    RowMap<int32_t, ConfigWing> configWingsDic;

    static std::shared_ptr<CannonEffect> GetCannonEffect(int32_t id);
    static std::shared_ptr<CannonSpeciality> GetCannonSpeciality(int32_t id);
    static std::shared_ptr<CannonMethod> GetCannonMethod(int32_t id);
    static std::shared_ptr<ConfigSeries> GetSeries(int32_t id);
    static std::shared_ptr<Paotai> GetPaotai(int32_t cannonId);
    static std::shared_ptr<ConfigWing> GetConfigWing(int32_t id);
    static RowList<ConfigWing> GetConfigWings();
    /// Makes these cannons the active set. An unknown id is skipped; a repeated one throws.
    static void RefreshCannon(const std::vector<int32_t>& cannonIds);
    static RowList<Cannon> GetCannons();
    /// The active cannon of that id, or else the one that the item of that id grants.
    static std::shared_ptr<Cannon> GetCannon(int32_t id);
    /// The same match over all cannons.
    static std::shared_ptr<Cannon> GetCfgCannon(int32_t id);
    /// Logs a miss as an error.
    static int32_t ItemID2CannonID(int32_t itemID);
    /// The resource name of an active cannon's look at its level. Levels beyond the last look keep that look.
    static std::string GetCannonResStr(int32_t id);
    /// A coloured line for each step of a speciality, with the highest unlocked one bright.
    static std::string GetCannonSpecialityDesc(int32_t id, int32_t curLevel);
    /// Describes the step that an active cannon has unlocked last, among all its specialities.
    static std::string GetCannonUnlockedSpecialityDesc(int32_t cannonId, int32_t curLevel);

    // Fish, rooms and their effects; their records are in fishes.h.
    struct Fish;
    struct FishFrame;
    struct ConfigScene;
    struct ConfigBossEffect;
    struct ConfigBlendShaderInfo;
    enum class E_Methodtype : int32_t;

    RowMap<int32_t, Fish> fishes;
    RowMap<int32_t, FishFrame> fishFrames;
    RowMap<std::string, ConfigScene> scene;
    RowMap<int32_t, ConfigBossEffect> configBossEffectDic;
    RowMap<int32_t, ConfigBlendShaderInfo> BlendshaderDic;

    static std::shared_ptr<Fish> GetFish(int32_t fishResId);
    static std::shared_ptr<FishFrame> GetFishFrame(int32_t fishResId);
    static std::shared_ptr<ConfigScene> GetScene(std::string_view farmName);
    static std::shared_ptr<ConfigBossEffect> GetConfigBossEffect(int32_t id);
    static float GetFishPriority(int32_t fishResId);
    static float GetFishEffectPriority(int32_t fishResId);
    static std::optional<std::vector<int32_t>> NormalFrames(int32_t fishResId);
    static std::optional<std::vector<int32_t>> CatchFrames(int32_t fishResId);
    static bool CheckShaderInConfig(std::string_view checkNameStr);

    // The player's profile and tutorial; their records are in profile.h.
    struct Emoji;
    struct ConfigExperssion;
    struct UserLvel;
    struct UserName;
    struct ConfigGuideInfo;

    RowMap<int32_t, Emoji> emojis;
    RowMap<int32_t, ConfigExperssion> experssion;
    RowMap<int32_t, UserLvel> userLvels;
    RowMap<int32_t, UserName> userNames;
    RowMap<int32_t, ConfigGuideInfo> guideInfoDic;

    /// Warns of a miss.
    static std::shared_ptr<Emoji> GetEmoji(int32_t itemId);
    static std::shared_ptr<ConfigExperssion> GetExperssionById(int32_t index);
    static std::shared_ptr<UserLvel> GetUserLvel(int32_t level);
    static std::shared_ptr<UserName> GetUserName(int32_t id);
    static std::shared_ptr<ConfigGuideInfo> GetConfigGuideInfo(int32_t id);
    static RowMap<int32_t, ConfigExperssion>& GetExperssion();

    // Lotteries, wheels and mini games; their records are in lotteries.h.
    struct Lottery;
    struct LotteryUnion;
    struct ConfigTurnTable;
    struct ConfigMiniGame1;
    struct ConfigMiniGame2;

    RowMap<int32_t, Lottery> lotterys;
    RowMap<int32_t, LotteryUnion> lotteryUnions;
    RowMap<int32_t, ConfigTurnTable> turnTable;
    RowMap<int32_t, ConfigMiniGame1> miniGames1;
    RowMap<int32_t, ConfigMiniGame2> miniGames2;

    static std::shared_ptr<Lottery> GetLottery(int32_t lotteryId);
    static std::shared_ptr<LotteryUnion> GetLotteryUnion(int32_t lotteryId);
    static std::shared_ptr<ConfigTurnTable> GetTurnTable(int32_t index);
    static std::shared_ptr<ConfigMiniGame1> GetMiniGame1(int32_t level);
    static std::shared_ptr<ConfigMiniGame2> GetMiniGame2(int32_t level);
    static int64_t GetLotteryThreshold(int32_t lotteryId);
    /// The index is "prize1" to "prize6"; any other misses. The rules call it by this spelling.
    static int32_t GetLotterPrize(int32_t lotteryId, std::string_view index);
    static int64_t GetLotteryPrizeNum(int32_t lotteryId, std::string_view index);
    static std::string GetLotteryPrizeIcon(int32_t lotteryId, std::string_view index);
    static int32_t GetLotteryUnionThreshold(int32_t lotteryId);
    static int32_t GetLotteryUnionPrize(int32_t lotteryId, std::string_view index);
    static int32_t GetLotteryUnionPrizeNum(int32_t lotteryId, std::string_view index);
    static std::string GetLotteryUnionPrizeIcon(int32_t lotteryId, std::string_view index);
    /// Level 1 is read from the first mini game and level 2 from the second; there are no others.
    static int32_t GetMinGold(int32_t level);
    /// Picks its row in the same way. The rules call it by this spelling.
    static int32_t GetUulockWeapon(int32_t level);

    // Tasks, quests and achievements; their records are in tasks.h.
    struct ConfigMatchTask;
    struct DailyQuest;
    struct DailyQuestLucky;
    struct DailyQuestReward;
    struct RebateTask;
    struct NewbieTaskConfig;
    struct ConfigAchievement;

    RowMap<int32_t, ConfigMatchTask> matchTask;
    RowMap<int32_t, DailyQuest> DailyQuests;
    RowMap<int32_t, DailyQuestLucky> DailyQuestLuckys;
    RowMap<int32_t, DailyQuestReward> DailyQuestRewards;
    RowMap<int32_t, RebateTask> rebateTasks;
    RowMap<int32_t, NewbieTaskConfig> newbieTaskConfig;
    RowMap<std::string, ConfigAchievement> achievementCareer;
    RowMap<std::string, ConfigAchievement> achievementFish;
    RowMap<std::string, ConfigAchievement> achievementActivity;

    static std::shared_ptr<ConfigMatchTask> GetMatchTask(int32_t index);
    static std::shared_ptr<DailyQuest> GetDailyQuest(int32_t quest_id);
    static std::shared_ptr<DailyQuestLucky> GetDailyQuestLucky(int32_t position_id);
    static std::shared_ptr<DailyQuestReward> GetDailyQuestReward(int32_t reward_lvl);
    static std::shared_ptr<RebateTask> GetRebateTask(int32_t taskId);
    static std::shared_ptr<NewbieTaskConfig> GetNewbieTask(int32_t id);
    static std::string GetAccumulativeAmount(int32_t taskId);
    static std::optional<std::string> GetRebateTaskTips1(int32_t taskId);
    static std::optional<std::string> GetRebateTaskTips2(int32_t taskId);
    static std::optional<std::string> GetRebateTaskTips3(int32_t taskId);
    /// Searches the career, the fish and the activity list, in that order.
    static std::shared_ptr<ConfigAchievement> GetAchievement(std::string_view id);

    // Competitions and seasonal events; their records are in seasons.h.
    struct ConfigCompetition;
    struct DuanWuTask;
    struct NewShare;
    struct MerryChristmas;
    struct MerryChristmasRanking;
    struct MerryChristmasTips;
    struct ConfigEggTips;
    struct BigMonsterReward;
    struct ConfigCardSys;
    struct ConfigCardSysInfo;
    struct ConfigMonopoly;
    using MerryChristmasTask = DuanWuTask;

    RowMap<int32_t, ConfigCompetition> competition;
    RowMap<int32_t, DuanWuTask> DuanWuTasks;
    RowMap<int32_t, NewShare> NewShares;
    RowMap<int32_t, MerryChristmas> DictMerryChristmas;
    RowMap<int32_t, MerryChristmasRanking> DictMerryChristmasRanking;
    RowMap<int32_t, MerryChristmasTask> DictMerryChristmasTask;
    RowMap<int32_t, MerryChristmasTips> DictMerryChristmasTips;
    RowMap<int32_t, ConfigEggTips> configEggTips;
    RowMap<int32_t, BigMonsterReward> bigMonsterRewards;
    RowMap<int32_t, ConfigCardSys> configCardSys;
    RowMap<int32_t, ConfigCardSysInfo> configCardSysInfo;
    RowMap<int32_t, ConfigMonopoly> configMonopolyDic;

    static std::shared_ptr<ConfigCompetition> GetCompetition(int32_t index);
    static std::shared_ptr<DuanWuTask> GetDuanWuTask(int32_t taskId);
    static std::shared_ptr<NewShare> GetNewShare(int32_t day_id);
    static std::shared_ptr<MerryChristmas> GetMerryChristmas(int32_t position_id);
    static std::shared_ptr<MerryChristmasRanking> GetMerryChristmasRanking(int32_t rank);
    /// The rules call it by this spelling.
    static std::shared_ptr<MerryChristmasTips> GetMerryChristmasTtips(int32_t position_id);
    static std::shared_ptr<BigMonsterReward> GetBigMonsterReward(int32_t rank);
    static std::shared_ptr<ConfigCardSys> GetCardSys(int32_t itemId);
    static std::shared_ptr<ConfigCardSysInfo> GetCardSysInfo(int32_t itemId);
    static std::shared_ptr<ConfigMonopoly> GetConfigMonopoly(int32_t rank);
    static std::shared_ptr<DuanWuTask> GetMerryChristmasTask(int32_t task_id);
    static int32_t GetConfigEggId(int32_t id);
    static int32_t GetEggInnerId(int32_t itemId);

    // Goods and products; their records are in shop.h.
    struct ConfigShop;
    struct ProductConf;
    struct MoneyTree;

    RowMap<int32_t, ConfigShop> storeConfigs;
    RowMap<std::string, ProductConf> products;
    RowMap<int32_t, MoneyTree> moneyTree;

    static std::shared_ptr<ConfigShop> GetStoreConfig(int32_t goodsId);
    static std::shared_ptr<ProductConf> GetProduct(std::string_view productId);
    static std::shared_ptr<MoneyTree> GetMoneyTree(int32_t id);
    /// The first coupon entry in the file that gives at least this many, which need not be the smallest.
    static int32_t GetInnerId(int64_t coupon);

    // The tables of ondemand/, which the rules load when they need them. They are no part of a store: each keeps its
    // rows until its next load, and no lookup loads.
    struct Cfg3rdCheckIn;
    struct CfgAchievementRewards;
    struct CfgAchievementStageReward;
    struct CfgAnniversaryGame;
    struct CfgArtifactComing;
    struct CfgArtifactPrivilege;
    struct CfgAssetUpdateTag;
    struct CfgAtlas;
    struct CfgBossDrop;
    struct CfgBossGift;
    struct CfgBossShow;
    struct CfgCannonAddition;
    struct CfgCollectHall;
    struct CfgDragonWish;
    struct CfgDragonWishBigIcon;
    struct CfgForgeGlobalPrivilege;
    struct CfgFuXingGift;
    struct CfgGameMusic;
    struct CfgGiftMallGift;
    struct CfgGiftMallShop;
    struct CfgGrowHelpNew;
    struct CfgItemPrivilege;
    struct CfgLegendTask;
    struct CfgLongKa;
    struct CfgModuleUnlock;
    struct CfgPersonalDec;
    struct CfgPersonalInfo;
    struct CfgPersonalInfoPath;
    struct CfgPersonalMethod;
    struct CfgPersonalTitle;
    struct CfgPetCannon;
    struct CfgPmxXianDingGift;
    struct CfgSeasonEquipmentInnate;
    struct CfgShenWeiSystem;
    struct CfgShenWeiSystemPrivilege;
    struct CfgShenWeiSystemSkill;
    struct CfgShenWeiSystemSource;
    struct CfgSkin;
    struct CfgSkinAEGroup;
    struct CfgSkinCannon;
    struct CfgSmallGameCenter;
    struct CfgStarCheckin;
    struct CfgStarCheckinIcon;
    struct CfgTeamBuyingGift;
    struct CfgTeamBuyingStatus;
    struct CfgTeamBuyingTitle;
    struct CfgUpdateGift;
    struct CfgVipPrivilege;
    struct CfgWingAddition;
    struct CfgZSGiftOne;
    struct CfgZhanShenGift2;
    struct CfgZhenBaoGeBagSell;
    struct ConfigAchievementJump;

private:
    static Config& Store();

    void LoadPublicConfigs();
    void LoadLanguage();
    void LoadItem();
    void LoadItemNew();
    void LoadItemBox();
    void LoadItemFragment();
    void LoadFragmentMap();
    void LoadWeapon();
    void LoadWeaponUnlock();
    void LoadWeaponForge();
    void LoadForge();
    void LoadSkill();
    void LoadCannon();
    void LoadCannonEffect();
    void LoadCannonSpeciality();
    void LoadCannonFragment();
    void LoadConfigSeries();
    void LoadPaotai();
    void LoadConfigWing();
    void LoadFish();
    void LoadFishFrame();
    void LoadScene();
    void LoadConfigBossEffect();
    static std::vector<int32_t> GetDropItemId(const Tables::Cell& cell);
    void LoadBlendShader();
    void LoadEmoji();
    void LoadExperssion();
    void LoadUserLvel();
    void LoadUserName();
    void LoadConfigGuideInfo();
    void LoadLottery();
    void LoadLotteryUnion();
    void LoadTurnTable();
    void LoadMiniGame1();
    void LoadMiniGame2();
    void LoadMatchTask();
    void LoadDailyQuest();
    void LoadDailyQuestLucky();
    void LoadDailyQuestReward();
    void LoadRebateTask();
    void LoadNewbieTask();
    void LoadAchievement();
    void LoadAchievementCareer();
    void LoadAchievementFish();
    void LoadAchievementActivity();
    void LoadCompetition();
    void LoadDuanWuTask();
    void LoadNewShare();
    void LoadMerryChristmas();
    void LoadMerryChristmasRanking();
    void LoadMerryChristmasTask();
    void LoadMerryChristmasTips();
    void LoadConfigEggTips();
    void LoadBigMonsterReward();
    void LoadCardSys();
    void LoadCardSysInfo();
    void LoadConfigMonopoly();
    void LoadStoreConfig();
    void LoadProducts();
    void LoadMoneyTree();
    static void LoadBossResIdMappingConfig();
};

}  // namespace Fish
