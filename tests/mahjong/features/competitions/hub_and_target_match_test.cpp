/*
 * Checks the list of competitions in the hub and the target matches with their cards, rules,
 * records and prize wheel. Hub tests start from a task list sent as a notification, target match
 * tests from `StandardManager` or an injected reply. Both suite names are aliases of one fixture,
 * so they share its helpers and differ just in how tests are grouped. Several tests switch tabs or
 * lists without settling in between, because replies that arrive late are what they are about.
 */
#include "competition_test.h"
#include "mahjong/features/target_match/standard_manager.h"
#include "platform/ui/widgets/toggle.h"

namespace Halmora {
namespace {

using namespace Platform;
using VelKit::UIManager;

using Hub = Testing::CompetitionTest;
using TargetMatch = Testing::CompetitionTest;

// Every list begins with an entry without tasks and one with an empty task array, so each use also
// checks that such entries make no cell. The kinds follow, one task each.
void ListInHub(const std::vector<std::string>& kinds) {
    std::string list = R"([{}, {"tasks": []})";
    for (const std::string& kind : kinds) list += R"(, {"tasks": [{"params": {"subsysName": ")" + kind + "\"}}]}";
    Notification::Trigger("EVENT_LUA2CS_TODOTASK_MC", {list + "]"});
}

TEST_F(Hub, ANewListReplacesTheCellsEvenWhileTheyLoad) {
    ListInHub({});
    Settle();
    // Sent back to back, so the second list arrives while the cells of the first may still be
    // loading. The first list's cell must not survive.
    ListInHub({"WEVA_match"});
    ListInHub({"QRK_match", "chess", "target_match"});
    Settle();
    // Three kinds but two cells, as "chess" gets none.
    EXPECT_EQ(Shown("MatchCollectionView", "MC_").size(), 2u);

    ListInHub({"Anchor_game", "new_tournament", "paiweisai"});
    Settle();
    // The three kinds keep the order of the list; the fourth text comes from another node whose
    // name begins with "Title".
    EXPECT_EQ(TextsIn("MatchCollectionView", "Title"), "主播赛|新锦标赛|排位赛|比赛场");
}

TEST_F(Hub, ACellReportsItsClickAndStartsItsCompetition) {
    const auto& cupInfos = Intercept("QRK_match_info");
    const auto& targetLists = Intercept("target_match_hall_info");
    // Turns the tracking commands whose key begins with "CL_" into one line each, with the fields
    // in a fixed order and absent ones left out. It reads the whole history, so a later call
    // repeats the earlier lines.
    const auto reported = [this] {
        std::vector<std::string> lines;
        for (const Json& command : Commands("GaSdkTrak")) {
            std::string line = AsString(command.at("eventKey"));
            if (!line.starts_with("CL_")) continue;
            const Json info = ParseJson(AsString(command.at("eventInfo")));
            for (const char* key : {"scene", "button", "action", "branch", "leaf"}) {
                if (const Json& value = Member(info, key); !value.is_null())
                    line += fmt::format(" {}={}", key, TextForm(value));
            }
            lines.push_back(line);
        }
        return lines;
    };
    ListInHub({"QRK_match", "paiweisai", "target_match"});
    Settle();
    // Of the three cells, one reports being shown.
    EXPECT_THAT(reported(), testing::ElementsAre("CL_DABIAOSAI button=enter_game action=show branch=show"));

    for (const Node& cell : Shown("MatchCollectionView", "MatchCollectionCell")) {
        Testing::RunSeconds(0.3);
        Click(cell->Get("ui_button"));
        Settle();
    }
    // The first line is the earlier one. Then the cup reports its own button, the second cell a
    // click without a button, and the target match two lines.
    EXPECT_THAT(reported(), testing::ElementsAre("CL_DABIAOSAI button=enter_game action=show branch=show",
                                                 "CL_PLAY scene=contest button=enter_QRK action=click",
                                                 "CL_PLAY scene=contest action=click",
                                                 "CL_DABIAOSAI button=enter_game action=click branch=click",
                                                 "CL_PLAY scene=contest action=click"));
    // Each of these two competitions is asked for once, which also shows that no click started a
    // neighbour's.
    EXPECT_EQ(cupInfos.size(), 1u);
    EXPECT_EQ(targetLists.size(), 1u);
}

TEST_F(TargetMatch, CardsLeftOverFromALongerListAreHidden) {
    // The card count falls from 5 to 2 to 0 and rises again, so cards have to be both hidden and
    // brought back.
    for (const auto& [playMode, cards] : {std::pair{"xuezhan", 5u}, {"xueliu", 2u}, {"none", 0u}, {"xuezhan", 5u}}) {
        StandardManager::Instance()->OnOpenEntryView({playMode});
        Settle();
        EXPECT_EQ(Shown("StandardMatchEntryView", "StandardMatchEntryCell").size(), cards) << playMode;
    }
    // Four openings but three requests, so at least one opening is served from what was already
    // fetched.
    EXPECT_EQ(server.Control("count target_match_hall_info"), "3");
}

TEST_F(TargetMatch, ALoneModeIsNamedAndTheCardsTakeTheirStyleByPlace) {
    std::vector<std::string> matches;
    // Free and paid matches alternate while `bgIndex` stays the same, so a difference in style can
    // come from neither.
    for (const int fee : {0, 5, 0, 7}) {
        matches.push_back(fmt::format(R"({{"matchName": "赛", "bgIndex": 2, "signUpFee": {{"count": {}}}}})", fee));
    }
    Reply("target_match_hall_info", fmt::format(R"("playMode": "xueliu",
        "playModeList": [{{"playMode": "xueliu", "playModeName": "血流成河"}}], "targetMatchList": [{}])",
                                                Join(matches, ",")));
    Settle();
    EXPECT_EQ(TextsIn("StandardMatchEntryView", "ui_entry_playmode"), "血流成河");
    EXPECT_TRUE(Shown("StandardMatchEntryView", "ui_entry_tab").empty());
    // Three cards share a colour and the fourth differs, though all carry the same `bgIndex`.
    EXPECT_EQ(
        TextsIn("StandardMatchEntryView", "ui_text_name"),
        "<color=#c65c39>赛</color>|<color=#c65c39>赛</color>|<color=#c65c39>赛</color>|<color=#c94745>赛</color>");
    // A fee of 0 reads as free sign-up; the two paid cards match the two sign-up nodes counted
    // below.
    EXPECT_EQ(TextsIn("StandardMatchEntryView", "ui_text_entry_name"), "免费报名|报名|免费报名|报名");
    EXPECT_EQ(Shown("StandardMatchEntryView", "ui_node_sign_up").size(), 2u);
}

TEST_F(TargetMatch, TheSelectedTabIsThatOfWhatALateReplyShows) {
    StandardManager::Instance()->OnOpenEntryView({"xuezhan"});
    Settle();
    const auto modes = UIManager::GetOpenUI("StandardMatchEntryView")->GetComponentsInChildren<Toggle>();
    // Goes to the second mode and straight back, so its list arrives when the first tab is
    // selected again. The two cards of that late list are shown, and the tab has to follow them.
    modes.at(1)->SetOn(true);
    modes.at(0)->SetOn(true);
    Reply("target_match_info", R"("tagId": 1)");
    Settle();
    EXPECT_EQ(Shown("StandardMatchEntryView", "StandardMatchEntryCell").size(), 2u);
    EXPECT_TRUE(modes[1]->IsOn());
    EXPECT_TRUE(UIManager::GetOpenUI("StandardMatchRuleView")->GetComponentsInChildren<Toggle>().at(1)->IsOn());
}

TEST_F(TargetMatch, LateRecordsWaitBehindTheirTab) {
    StandardManager::Instance()->OnOpenRuleView({0});
    Settle();
    // Intercepted after the rules have loaded, so the list counts just the requests made by the
    // tabs.
    const auto& asked = Intercept("target_match_info");
    const auto tabs = UIManager::GetOpenUI("StandardMatchRuleView")->GetComponentsInChildren<Toggle>();
    tabs[1]->SetOn(true);
    tabs[0]->SetOn(true);
    // The records arrive while the rules tab is selected. They are kept, but must not cover the
    // rules.
    Reply("target_match_info", R"("tagId": 1, "allRecords": [{"ranking": 1}, {"ranking": 5}, {"ranking": 0}])");
    EXPECT_EQ(Shown("StandardMatchRuleView", "StandardMathRule").size(), 1u);
    EXPECT_EQ(TextsIn("StandardMatchRuleView", "ui_text_rank"), "");

    tabs[1]->SetOn(true);
    Settle();
    // Rank 1 is named as champion, while 5 and 0 leave the label blank; the two bars show that all
    // three rows are there. The kept reply also saves a second request.
    EXPECT_EQ(TextsIn("StandardMatchRuleView", "ui_text_rank"), "冠军||");
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(TargetMatch, TheRulesAreFetchedOnceAndTheRecordsEachTime) {
    const auto& asked = Intercept("target_match_info");
    const auto reopen = [this](int tag) {
        UIManager::DestroyUI("StandardMatchRuleView");
        StandardManager::Instance()->OnOpenRuleView({tag});
        Settle();
    };
    // Brings records before any rules are known, so the first `reopen(0)` still has to ask for the
    // rules. Once they have come, the second one does not.
    Reply("target_match_info", R"("tagId": 1)");
    reopen(0);
    Reply("target_match_info", R"("tagId": 0, "helpInfo": [{"title": "报名", "description": "满四人开赛"}])");
    reopen(0);
    // Each rule becomes a bracketed title, its description with a full stop added, and a blank
    // line.
    EXPECT_EQ(TextsIn("StandardMatchRuleView", "ui_Content"), "【报名】\n满四人开赛。\n\n");
    reopen(1);
    reopen(1);
    std::vector<int64_t> tags;
    for (const Json& request : asked) tags.push_back(request.at("tagId").as_int64());
    // The 0 is the single fetch of the rules; the two 1s are the two openings of the records.
    EXPECT_EQ(tags, (std::vector<int64_t>{0, 1, 1}));
}

TEST_F(TargetMatch, TheRouletteEndsOnItsFieldWhateverTheNumberOfRewards) {
    // Nine rewards, more than the eight steps of 45 degrees that make up the ring's full turn.
    const std::vector<std::string> rewards(9, R"({"itemId": "item:0", "count": 15000})");
    Reply("target_match_choose_reward",
          fmt::format(R"("chooseIndex": 5, "duration": 30, "championRewards": [{}])", Join(rewards, ",")), "table");
    ASSERT_TRUE(Testing::RunUntil([] { return UIManager::IsExitUI("StandardMatchZhuanPan"); }));
    const Node ring = Shown("StandardMatchZhuanPan", "ui_node_rewards").at(0);
    EXPECT_EQ(TextsIn("StandardMatchZhuanPan", "ui_text_reward_count_8"), "1.5万");

    Testing::RunSeconds(4);
    // Choice 5 ends at 5 × 45 = 225 degrees. The field named `ui_img_reward_3` then stands
    // upright, its own 135 degrees completing the 360.
    EXPECT_NEAR(ring->EulerAngles().z, 225, 0.1);
    EXPECT_NEAR(ring->Get("ui_img_reward_3")->Up().y, 1, 0.001);
}

}  // namespace
}  // namespace Halmora
