/*
 * Drives hall state through server messages and checks what the managers then hold or show. The
 * message tests call Init on the singleton manager, push JSON through Receive, and read the result
 * from the manager or from the badge window it opened. The badge test depends on order, because
 * one window lives through the whole message sequence. The last test sends nothing and checks only
 * how records are written to and parsed from JSON.
 */
#include "mahjong/hall/config/mj_hall_manager.h"
#include "mahjong/hall/player/achievement_records.h"
#include "mahjong/hall/player/medal_records.h"
#include "mahjong/hall/player/mj_red_point_manager.h"
#include "mahjong/hall/player/mj_user_manager.h"
#include "mahjong/hall/sample_hall.h"
#include "mahjong/hall/store/offer_records.h"

namespace Halmora {
namespace {

using namespace Platform;
using namespace Testing;

using Player = SampleHall;

TEST_F(Player, BalancesFollowOnlyWellFormedPushesForThisPlayer) {
    const auto user = MJUserManager::Instance();
    user->Init();
    const auto& logins = Hear("USER_LOGIN_SUCCESS");
    const auto push = [](std::string_view udatas) {
        Receive("game", fmt::format(R"({{"action": "ub_data", "udatas": [{}]}})", udatas));
    };
    // No user_info has arrived yet, so there is no player to match and the push must not create
    // one.
    push(R"({"userId": 7, "chip": "1"})");
    EXPECT_FALSE(user->user_info);

    Receive("user_info", R"({"userId": 7, "udata": {"chip": "5", "conch": "6", "bean": "8"}})");
    // The first entry belongs to player 8 and is skipped. The second has 30 digits, more than 64
    // bits hold, so balances must stay text.
    push(R"({"userId": 8, "chip": "1"}, {"userId": 7, "chip": "123456789012345678901234567890"})");
    // The numeric bean spoils the whole entry: conch stays "6" although its own value is well
    // formed.
    push(R"({"userId": 7, "conch": "1", "bean": 2})");
    EXPECT_EQ(logged.Errors(), Texts{});

    // A numeric chip makes this reply fail as a whole, with one logged error, no second login
    // event and the old balances kept.
    Receive("user_info", R"({"userId": 7, "udata": {"chip": 9}})");
    EXPECT_EQ(logged.Errors().size(), 1u);
    EXPECT_EQ(logins.size(), 1u);
    EXPECT_EQ((Texts{user->Player().chip, user->Player().conch, user->Player().bean}),
              (Texts{"123456789012345678901234567890", "6", "8"}));
}

TEST_F(Player, BadgesFollowUpdatesButNotWholeSets) {
    const auto dots = MJRedPointManager::Instance();
    dots->Init();
    const auto receive = [](const char* action, const char* key, const char* type, int count) {
        const JsonObject counters{{key, JsonObject{{"showType", type}, {"count", count}}}};
        Receive("game", WriteJson(JsonObject{{"action", action}, {"redDotInfo", counters}}));
    };
    const auto tab = SceneObject::Create(), goneTab = SceneObject::Create();
    dots->CreateRedUI(goneTab, "a");
    dots->CreateRedUI(tab, "a");
    // The destroyed tab registered first for the same key, so the badge must pass it over and
    // attach to the surviving one.
    DestroyNow(goneTab);
    const Window badge = Await("RedPointViewCommon");
    ASSERT_EQ(badge->Node()->Parent(), tab);
    const auto look = [&]() -> std::string {
        if (badge->Item("ui_redPoint_1")->IsActiveSelf()) return "dot";
        return badge->Item("ui_redPoint_2")->IsActiveSelf() ? TextOf(badge, "ui_numTxt") : "";
    };

    // A "bin" counter shows the dot for 1 but not for 2, while "num" shows its count unless that
    // is 0.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"bin", 1, "dot"}, {"bin", 2, ""}, {"num", 0, ""}, {"num", 12, "12"}};
    for (const auto& [type, count, expected] : cases) {
        receive("red_dot_update", "a", type, count);
        EXPECT_EQ(look(), expected);
    }
    receive("red_dot_update", "b", "bin", 1);
    EXPECT_EQ(look(), "12");
    // The whole set replaces the counters without redrawing, so "12" stays although "a" is gone.
    // The next update redraws and clears the badge.
    receive("red_dot_info", "b", "bin", 1);
    EXPECT_EQ(look(), "12");
    receive("red_dot_update", "b", "bin", 1);
    EXPECT_EQ(look(), "");
}

TEST_F(Player, PromotionSlotsAreFoundByTheirFirstId) {
    const auto hall = MJHallManager::Instance();
    hall->Init();
    EXPECT_FALSE(hall->GetPmtById(4));
    Receive("game", R"({"action": "pmt_loc", "pmts": [{"id": 3}, {"id": 4, "name": "first"}, {"id": 4}]})");
    EXPECT_EQ(hall->GetPmtById(4).value().name, "first");
}

TEST_F(Player, RecordsKeepTheServersSpelling) {
    EXPECT_EQ(Member(ToJson(SendAchmtPointRewardData()), "action"), "achmt_point_reward");
    EXPECT_EQ(Member(ToJson(SendReqVududivCommonReceiveVo()), "taskId"), "");
    // Both spellings are present with different numbers, so 3 proves that the field binds to
    // "levle".
    const auto achievements =
        ParseRecord<RecAchmtInfoData>(R"({"result": {"userId": 5, "pointRewardInfo": {"levle": 3, "level": 4}}})");
    EXPECT_EQ(achievements.result.userId, 5);
    EXPECT_EQ(achievements.result.pointRewardInfo.levle, 3);
    const auto offers =
        ParseRecord<MsgHallStoreSpecialItems>(R"({"result": {"items": [{"id": "a", "tag": "b", "url": "c"}]}})");
    const HallStoreSpecialItem& offer = offers.result.items.at(0);
    EXPECT_EQ(offer.GetId() + offer.tag + offer.url, "abc");
}

}  // namespace
}  // namespace Halmora
