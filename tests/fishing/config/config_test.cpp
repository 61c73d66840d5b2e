/*
 * Exercises the store as a whole: how it is replaced, what a failed load leaves, and how the boss
 * map, public settings and language texts are read. The tests put texts into `ConfigFiles`, run
 * `Config::Init`, `Reload` or `Reset`, and then query static getters that share one store. Two
 * tests also replace functions in `ConfigPorts`, which lets them observe the order of steps or
 * switch the language. The last one loads a content package from disk.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "fishing/config/columns.h"
#include "fishing/config/fishes.h"
#include "fishing/config/items.h"
#include "fishing/config/language_localize.h"
#include "fishing/config/ports.h"
#include "fishing/config/profile.h"
#include "fishing/config/weapons.h"
#include "support/config_files.h"
#include "support/logged.h"

namespace {

using Fish::Config;
using namespace Platform;
using namespace Testing;
using namespace testing;

TEST(Store, IsReplacedByEachInitWhileOldRecordsLiveOn) {
    EXPECT_EQ(Config::GetSkill(1), nullptr);
    ConfigFiles files;
    files.SetTable("ct_skill", "id duration cool_down cost used_weapon\n1 2 3 4 5");
    Config::Init();
    const auto before = Config::GetSkill(1);
    // The getter returns the stored record itself, so this write is visible through
    // `GetSkillCost`. After the reload the store holds a new record with cost 4, while the old
    // pointer stays valid and keeps 40.
    before->cost = 40;
    EXPECT_EQ(Config::GetSkillCost(1), 40);

    Config::Reload();
    EXPECT_EQ(Config::GetSkillCost(1), 4);
    EXPECT_EQ(before->cost, 40);
}

TEST(Store, KeepsWhatWasReadBeforeAFailure) {
    ConfigFiles files;
    files.SetTable("ct_user_level", "id exp total_exp upgrade_reward\n1 2 3 4");
    // 7 and 07 parse to the same number, which makes the second row a duplicate key. The load
    // stops there without rolling back: the level table and the first skill row remain, and the
    // name table is not reached.
    files.SetTable("ct_skill", "id duration cool_down cost used_weapon\n7 2 3 4 5\n07 2 3 4 5");
    files.SetTable("ct_user_name", "id random1 random2 random3\n1 a b c");
    EXPECT_THROW(Config::Init(), KeyError);
    EXPECT_NE(Config::GetUserLvel(1), nullptr);
    EXPECT_NE(Config::GetSkill(7), nullptr);
    EXPECT_EQ(Config::GetUserName(1), nullptr);
}

TEST(Store, RebuildsTheBossMapOnReset) {
    ConfigFiles files;
    // Source ids may be numbers or numeric texts. A missing dstId counts as 0, and an entry
    // without oriId adds nothing.
    files.Set("cj_boss_idmap", R"([{"dstId": 1, "oriId": [11, "12"]}, {"oriId": [13]}, {"dstId": 2}])");
    Config::Init();
    EXPECT_THAT(Config::bossIdMap, ElementsAre(Pair(11, 1), Pair(12, 1), Pair(13, 0)));

    files.Set("cj_boss_idmap", R"([{"dstId": 2, "oriId": [11]}])");
    int seenByTheTable = 0;
    // The hook looks up id 11 while `Reset` is running. Seeing 2 proves that the map is rebuilt
    // before the table runtime starts.
    Fish::ConfigPorts::Get().initTableRuntime = [&] { seenByTheTable = Config::GetFishMainResId(11); };
    Config::Reset();
    EXPECT_EQ(seenByTheTable, 2);
    // An id that is not in the map stands for itself, so 12 gives 12 once its old entry is gone.
    EXPECT_EQ(Config::GetFishMainResId(12), 12);
    Config::Clear();
    EXPECT_EQ(Config::GetFishMainResId(11), 11);

    // In turn: no array at the top, an element that is no object, a source id used twice, a source
    // that is no list, and broken JSON. The error has to begin with the file name.
    for (const char* text : {"{}", "[1]", R"([{"oriId": [1]}, {"oriId": [1]}])", R"([{"oriId": 1}])", "["}) {
        files.Set("cj_boss_idmap", text);
        EXPECT_THAT(Config::Init, ThrowsMessage<FormatError>(StartsWith("cj_boss_idmap"))) << text;
    }
}

TEST(PublicSettings, HaveDefaultsOnlyForTextsAndCollections) {
    ConfigFiles files;
    Config::Init();
    EXPECT_THROW(Config::CloudId(), KeyError);
    EXPECT_EQ(Config::BIReportUrl(), std::nullopt);
    EXPECT_THAT(Config::WeekMemberReward(), IsEmpty());
    EXPECT_THAT(Config::BigwinBroadcastVoiceNums(), IsEmpty());

    // Values are converted when a getter asks for them. The text "9" is accepted as a number and
    // 10.0 as an integer, and the unusable "many" fails in its getter, not in `Init`. The five and
    // six billion need 64 bits.
    files.Set("cj_public", R"({"isUseFishMedal": true, "cloudId": "9", "multiply": 10.0, "vipRecharge12": 500,
        "changeRedNum": 5000000000, "changeBlackNum": "many", "realNameAuthUrl": "u",
        "realNameAuthReward": {"102": 5, "101": 6}, "bigwinBroadcastVoiceNum": [1, 6000000000]})");
    Config::Init();
    EXPECT_TRUE(Config::IsUseFishMedal());
    EXPECT_EQ(Config::CloudId(), 9);
    EXPECT_EQ(Config::MultiplyBase(), 10);
    EXPECT_EQ(Config::vipRecharge(12), 500);
    EXPECT_EQ(Config::ChangeRedNum(), 5'000'000'000);
    EXPECT_THROW(Config::ChangeBlackNum(), FormatError);
    EXPECT_EQ(Config::RealNameAuthUrl(), "u");
    // The rewards keep the order of the file, 102 before 101, and are not sorted by key.
    EXPECT_THAT(Config::RealNameAuthReward(), ElementsAre(Pair(102, 5), Pair(101, 6)));
    EXPECT_THAT(Config::BigwinBroadcastVoiceNums(), ElementsAre(1, 6'000'000'000));
}

TEST(LanguageTexts, ComeFromTheSecondColumnOrAreTheirKey) {
    ConfigFiles files;
    files.SetTable("ct_language_key", "key any note\nlines a\\nb\\n x\nleft {0:D2}天 x");
    Config::Init();
    EXPECT_EQ(Config::Str("lines"), "a\nb\n");
    // An unknown key comes back untouched, with its escaped line break still escaped.
    EXPECT_EQ(Config::Str("un\\nknown"), "un\\nknown");
    EXPECT_EQ(Config::StrFormat("left", 3), "03天");
    // A key that is not in the table serves as the format itself.
    EXPECT_EQ(Config::StrFormat("{0}!", 3), "3!");

    files.Set("ct_language_key", "key");
    EXPECT_THROW(Config::Init(), FormatError);
}

TEST(LanguageTexts, TheThreeLanguageTableIsNotServedUntilItHasLoadedWhole) {
    using Localize = Fish::ConfigLanguageLocalize;
    ConfigFiles files;
    files.SetTable("ct_language_localize", "\n\nshort 短");
    // A failed load leaves no instance behind, so the next call tries again with the new file.
    EXPECT_THROW(Localize::Instance(), FormatError);

    // Rows start at the third line, which is why "head" is not found and returns itself. Blank
    // lines and a fifth column are ignored. A bar stands for a line break, in keys as well as in
    // texts.
    files.SetTable("ct_language_localize", "title\nhead a b c\r\n\r\nsay|hi 你|好 妳好 hello extra\n");
    EXPECT_EQ(Localize::Instance().GetLocalizeTranslate("head"), "head");
    EXPECT_EQ(Localize::Instance().GetLocalizeTranslate("no\r\nsuch"), "no|such");
    // The language is asked for at each lookup, so changing it works on the table that is already
    // loaded. An empty code selects the third text.
    for (const auto& [language, text] : {std::pair{"CN", "你\r\n好"}, {"TW", "妳好"}, {"", "hello"}}) {
        Fish::ConfigPorts::Get().language = [code = language] { return code; };
        EXPECT_EQ(Localize::Instance().GetLocalizeTranslate("say\r\nhi"), text);
    }
}

TEST(SampleContent, FillsTheStore) {
    Fish::ConfigPorts::Get().loadText = [](std::string_view file,
                                           std::string_view folder) -> std::optional<std::string> {
        const bool json = file.starts_with("cj_");
        std::ifstream in(
            fmt::format("{}/{}/{}/{}.{}", BASE_PACKAGE, folder, json ? "json" : "ct", file, json ? "json" : "txt"));
        // A missing file is reported as no value and not as an error.
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Config::Init();

    // Without this the loops below would pass on an empty store.
    ASSERT_THAT(Config::inst->fishes, Not(IsEmpty()));
    for (const auto& [id, fish] : Config::inst->fishes) EXPECT_TRUE(Config::inst->strs.contains(fish->fishName)) << id;
    for (const auto& [id, item] : Config::inst->items) EXPECT_TRUE(Config::inst->strs.contains(item->itemName)) << id;
    EXPECT_EQ(Config::GetItem(101)->itemName, "金币");
    EXPECT_GT(Config::GetWeaponCost(1), 0);
}

}  // namespace
