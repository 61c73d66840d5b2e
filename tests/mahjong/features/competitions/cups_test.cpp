/*
 * Plays server messages into the hall and checks how the two cups, with actions named QRK and
 * WEVA, answer in requests, manager state and visible text. Most tests first call `Intercept`,
 * which stops the server's own answer to an action and collects its requests, then inject a
 * message with `Reply` and call `Settle` before looking. An injected `match_info` is also what
 * brings up a cup's main view, so tests fetch that view afterwards with `Opened`. The request
 * lists are live references that keep growing, so a loop compares the size before and after a
 * step.
 */
#include "competition_test.h"
#include "mahjong/features/cups/qrk_game_record_view.h"
#include "mahjong/features/cups/qrk_manager.h"
#include "mahjong/features/cups/qrk_reward_and_rule_reward.h"
#include "mahjong/features/cups/qrk_sign_up_vew.h"
#include "mahjong/features/cups/qrk_tools.h"
#include "mahjong/features/cups/weva_main_view.h"
#include "mahjong/features/cups/weva_manager.h"
#include "platform/host/device.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/input_field.h"

namespace Halmora {
namespace {

using namespace Platform;
using VelKit::UIManager;

class Cups : public Testing::CompetitionTest {
protected:
    // Builds a leaderboard page whose `endIndex` spans twenty ranks whatever `count` says, so a
    // smaller count makes a short page: start 21 with count 19 lists ranks 21 to 39 but claims to
    // end at 40. `myIndex` is set to `start`.
    static void ReceivePage(const std::string& cup, int start, int count, const char* playMode = "xuezhan") {
        std::vector<std::string> entries;
        for (int rank = start; rank < start + count; ++rank) entries.push_back(fmt::format(R"({{"index": {}}})", rank));
        Reply(cup + "_match_rank",
              fmt::format(R"("start": {0}, "endIndex": {1}, "myIndex": {0}, "playMode": "{2}", "entrys": [{3}])", start,
                          start + 19, playMode, Join(entries, ",")));
    }
};

// Both cups run through the shared `CupManager` interface, so the same paging rule is held against
// each. The ranking is not intercepted here: the server's real pages fill the board.
TEST_F(Cups, TwoRequestsInFlightListNobodyTwice) {
    for (const Ref<CupManager>& cup :
         {Ref<CupManager>(QRKManager::Instance()), Ref<CupManager>(WEVAManager::Instance())}) {
        // No `Settle` between the two calls, so the second request leaves before the first is
        // answered and two chains of pages overlap.
        cup->SendMatchInfo();
        cup->SendMatchInfo();
        Settle();
        const auto entries = cup->GetRankList();
        // Stops the test on a wrong size, because the loop below would otherwise index past the
        // end. Matching each index to its place then rules out duplicates, gaps and disorder.
        ASSERT_EQ(entries.size(), 100u);
        for (int i = 0; i < 100; ++i) EXPECT_EQ(entries[i].index, i + 1);
        // The next page would start right after the hundredth rank.
        EXPECT_EQ(cup->RankStartPos, 101);
    }
}

// The same short page ends the paging of QRK, while WEVA goes on to ask for 41 to 60. WEVA stops
// at a reply without entries instead.
TEST_F(Cups, EachCupEndsItsPagingInItsOwnWay) {
    const auto& first = Intercept("QRK_match_rank");
    const auto& second = Intercept("WEVA_match_rank");
    ReceivePage("QRK", 21, 19);
    ReceivePage("WEVA", 21, 19);
    // A page of a play mode other than the current one must be dropped whole: its 20 rows would
    // change the count of 19 below, and a follow-up request would make a second one.
    ReceivePage("WEVA", 1, 20, "xueliu");
    // Has neither entries nor `myIndex`, so it must not trigger another request, and the player's
    // rank ends at -1 although the first page carried 21.
    Reply("WEVA_match_rank", R"("playMode": "xuezhan")");
    Settle();
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].at("start"), 41);
    EXPECT_EQ(second[0].at("endIndex"), 60);
    EXPECT_EQ(WEVAManager::Instance()->GetRankList().size(), 19u);
    EXPECT_EQ(WEVAManager::Instance()->MyRankIndex, -1);

    // A straggler of an earlier chain does not pass for a loaded board.
    Reply("WEVA_match_info", R"("rankName": "")");
    Settle();
    // The 19 rows already held must not stop the info reply from loading the board afresh from
    // rank 1.
    EXPECT_EQ(second.back().at("start"), 1);
}

// Walks the limit of the guest's balance: 120 diamonds pass and 121 do not. The chip fee of 88,000
// passes although it is far beyond the diamonds, so the currency in `itemId` has to select the
// balance.
TEST_F(Cups, AFeeIsCheckedAgainstItsOwnCurrency) {
    const auto& entries = Intercept("QRK_enter_match");
    struct Case {
        const char* currency;
        int fee;
        int roundsLeft;
        size_t enters;
    };
    // The third case repeats the unaffordable 121 diamonds with no rounds left and still expects a
    // request, so the fee check applies just while rounds remain.
    for (const auto& [currency, fee, roundsLeft, enters] : {Case{"diamond", 120, 1, 1},
                                                            {"diamond", 121, 1, 0},
                                                            {"diamond", 121, 0, 1},
                                                            {"chip", 88'000, 1, 1},
                                                            {"conch", 60, 1, 1}}) {
        SCOPED_TRACE(fmt::format("{} {}", fee, currency));
        Reply("QRK_match_info", fmt::format(R"("pPankInfo": {{"isOpen": 2, "needPay": 1, "dRemainRound": {},
            "signFee": {{"itemId": "user:{}", "count": {}}}}})",
                                            roundsLeft, currency, fee));
        Settle();
        const size_t before = entries.size();
        Opened<QrkMainView>("QrkMainView")->JoinQRK();
        Settle();
        EXPECT_EQ(entries.size() - before, enters);
        // `TextsIn` gives an empty string both when no such node is active and when the one label
        // is blank, so this accepts either while rounds remain.
        EXPECT_EQ(TextsIn("QrkMainView", "ui_buttonTxt"), roundsLeft == 0 ? "比赛结束" : "");
    }
}

// The mode is settled from three sources: the one the manager holds, the server's `lastPlayMode`
// and the list in `descPlayModes`. The view, the manager and the entry request must all agree on
// the result.
TEST_F(Cups, ThePlayModeShownIsTheOneAskedForAndEntered) {
    const auto& infos = Intercept("WEVA_match_info");
    const auto& entries = Intercept("WEVA_enter_match");
    struct Case {
        const char* held;
        const char* members;
        const char* shown;
    };
    // `lastPlayMode` wins when the list is there, as in the first two cases. Without it the first
    // listed mode is taken, hence "zhuo" although "xuezhan" is listed too. With an empty or absent
    // list the held mode stays, even against a `lastPlayMode`.
    for (const auto& [held, members, shown] : {
             Case{"xuezhan", R"("descPlayModes": {"xuezhan": "甲", "xueliu": "乙"}, "lastPlayMode": "xueliu")",
                  "xueliu"},
             {"xueliu", R"("descPlayModes": {"xuezhan": "甲", "xueliu": "乙"}, "lastPlayMode": "xuezhan")", "xuezhan"},
             {"xuezhan", R"("descPlayModes": {"zhuo": "甲", "xuezhan": "乙"})", "zhuo"},
             {"xueliu", R"("descPlayModes": {"xuezhan": "甲", "xueliu": "乙"}, "lastPlayMode": "xueliu")", "xueliu"},
             {"xueliu", R"("descPlayModes": {})", "xueliu"},
             {"xueliu", R"("lastPlayMode": "xuezhan")", "xueliu"},
         }) {
        SCOPED_TRACE(members);
        const size_t before = infos.size();
        // Set before the reply, because the reply is resolved against the mode held at that
        // moment.
        WEVAManager::Instance()->WevaPlayMode = held;
        Reply("WEVA_match_info", members);
        Settle();
        Opened<WevaMainView>("WevaMainView")->RealJoinQRK();
        Settle();
        EXPECT_EQ(entries.back().at("playMode"), shown);
        EXPECT_EQ(WEVAManager::Instance()->WevaPlayMode, shown);
        // A change of mode must fetch the info again once, and an unchanged mode must not: held
        // "xuezhan" and shown "xueliu" give 1, equal names give 0. The `string_view` makes this
        // compare the characters and not the pointers.
        EXPECT_EQ(infos.size() - before, size_t{std::string_view(held) != shown});
        // The drop-down depends on the member being present, so it also shows for the empty list.
        EXPECT_EQ(Shown("WevaMainView", "ui_playmode_drop").size(), size_t{Contains(members, "descPlayModes")});
        // The next case needs a view built from its own reply, not one that carries over this
        // mode.
        UIManager::DestroyUI("WevaMainView");
    }
}

// With notifications off, `JoinQRK` puts up a dialog before it enters. Its first button, its close
// button and its mask all go on to enter; the second button does not.
TEST_F(Cups, WithNotificationsOffEveryWayOutOfTheOfferButTheSettingsJoins) {
    Device::Current().notificationsEnabled = false;
    const auto& entries = Intercept("QRK_enter_match");
    const auto& reservations = Intercept("QRK_want_match");
    Reply("QRK_match_info", R"("pPankInfo": {"isOpen": 0, "dRemainRound": 3})");
    Settle();
    for (const auto& [way, joins] :
         {std::pair{"ui_btn_1", 1u}, {"ui_button_close", 1u}, {"ui_mask", 1u}, {"ui_btn_2", 0u}}) {
        SCOPED_TRACE(way);
        // The dialog closes on each click, so every way out starts with a new `JoinQRK`.
        const size_t before = entries.size();
        Opened<QrkMainView>("QrkMainView")->JoinQRK();
        Settle();
        Click(Opened<VelKit::HostUIBase>("TipDialogForScript")->Item(way));
        Settle();
        EXPECT_EQ(entries.size() - before, joins);
        EXPECT_FALSE(UIManager::GetOpenUI("TipDialogForScript"));
    }
    // Although the info says `isOpen` 0, none of the four ways may send a reservation.
    EXPECT_TRUE(reservations.empty());
}

TEST_F(Cups, TheMainViewShowsTheTierStateAndSideButtonsThatTheServerNames) {
    // Without these the server's own leaderboards would arrive after the info replies and replace
    // the injected rank of 150.
    Intercept("QRK_match_rank");
    Intercept("WEVA_match_rank");
    // `Shown` matches by prefix, so the joined names tell which variants of a numbered node are
    // active.
    const auto names = [](const std::vector<Node>& nodes) {
        std::vector<std::string> found;
        for (const Node& node : nodes) found.push_back(node->Name());
        return Join(found, "|");
    };
    const auto tierColor = [] {
        return Opened<QrkMainView>("QrkMainView")->Item("ui_rankDesc")->GetComponent<Label>()->GetColor();
    };
    // "wood" is expected to leave the tier text transparent, and "QRK_lottery" to add no button
    // beside the records.
    Reply("QRK_match_info", R"("rankName": "wood", "pPankInfo": {"isOpen": 3, "dRemainRound": 2},
        "rightPmt": [{"action": "QRK_match_records"}, {"action": "QRK_lottery"}])");
    Settle();
    EXPECT_EQ(tierColor(), Color::Clear());
    EXPECT_EQ(TextsIn("QrkMainView", "ui_buttonTxt"), "");
    // The four groups are joined without a separator, so any further visible button would lengthen
    // the string and fail the comparison.
    EXPECT_EQ(names(Shown("QrkMainView", "ui_SignUp")) + names(Shown("QrkMainView", "ui_FameHall")) +
                  names(Shown("QrkMainView", "ui_Reward")) + names(Shown("QrkMainView", "ui_Record")),
              "ui_Record");

    // The tier name combines two words, and exactly two backgrounds are expected for it, numbers 1
    // and 3.
    Reply("QRK_match_info", R"("rankName": "gold_bronze")");
    Reply("QRK_match_rank", R"("start": 1, "endIndex": 20, "myIndex": 150)");
    Reply("WEVA_match_info", R"("rankName": "")");
    Reply("WEVA_match_rank", R"("start": 1, "endIndex": 20, "myIndex": 150, "playMode": "xuezhan")");
    Settle();
    EXPECT_EQ(tierColor(), Color::FromBytes(240, 217, 160));
    EXPECT_EQ(names(Shown("QrkMainView", "ui_rankbg")), "ui_rankbg1|ui_rankbg3");
    // Rank 150 is printed as a number by one cup, while the other shows the same rank as not on
    // the board.
    EXPECT_EQ(TextsIn("QrkMainView", "ui_rankCount"), "150");
    EXPECT_EQ(TextsIn("WevaMainView", "ui_rankCount"), "未上榜");
}

// Opens the cup once in the normal way and destroys its view, then repeats the attempt with a
// window named GameUI known to the UI manager.
TEST_F(Cups, NothingOpensAtATableAndAClosedViewEntersNothing) {
    const auto& entries = Intercept("QRK_enter_match");
    QRKManager::Instance()->OpenQRKView();
    Settle();
    UIManager::DestroyUI("QrkMainView");
    UIManager::CloseUI(UIManager::InstantiateUI(SceneObject::Create("GameUI")->AddComponent<VelKit::UIBase>()));
    Testing::RunFrames();

    // With a live main view this success reply leads to an entry request, as the test of the two
    // main views shows. Here the view is gone, so nothing may be sent.
    Reply("QRK_want_match", R"("success": 1)");
    Reply("QRK_curr_records", R"("entrys": [{}])");
    QRKManager::Instance()->OpenQRKView();
    Settle();
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(UIManager::IsExitUI("QrkMainView"));
    // No rows may be left over from the first opening, nor loaded by the refused one.
    EXPECT_TRUE(QRKManager::Instance()->GetRankList().empty());
}

// Both info replies come before a single `Settle`, so the two windows load side by side and must
// not mix up their managers.
TEST_F(Cups, MainViewsThatOpenTogetherEachServeTheirOwnCup) {
    const auto& entries = Intercept("QRK_enter_match");
    const auto& secondEntries = Intercept("WEVA_enter_match");
    const auto& records = Intercept("QRK_curr_records");
    Reply("QRK_match_info", R"("rankName": "")");
    Reply("WEVA_match_info", R"("rankName": "")");
    Settle();
    Reply("QRK_want_match", R"("success": 1)");
    Settle();
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_TRUE(secondEntries.empty());

    // Leaves the second cup first. The steps below on the first cup must still work after that.
    Opened<QrkMainView>("WevaMainView")->BackToMC();
    const auto first = Opened<QrkMainView>("QrkMainView");
    first->RealJoinQRK();
    Testing::RunSeconds(0.3);
    Click(first->Item("ui_Record"));
    // Leaves without settling, so the view closes while its entry and records requests may still
    // be under way.
    first->BackToMC();
    Settle();
    // One entry came from the reservation reply and one from `RealJoinQRK`.
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_EQ(records.size(), 1u);
    // A reference to a destroyed window tests false, which shows that `BackToMC` really removed
    // it.
    EXPECT_FALSE(first);
}

TEST_F(Cups, AReusedRowDoesNotKeepTheLastPlayersHead) {
    // Replaces the fixture's silent downloader with one that delivers a texture inside the call,
    // so the colour can be checked right after `Reply`, with no frames run.
    VelKit::FrameworkPorts::Get().downloads.downloadTexture = [](const auto&, auto arrived) {
        arrived(Make<PixelTexture>(8, 8), "");
    };
    Intercept("QRK_match_rank");
    Reply("QRK_match_info", R"("rankName": "")");
    Settle();
    // The same row gets a picture, then none, then the first picture again. The empty address must
    // hide the old head at alpha 0, and the return to a known address must show it once more.
    for (const auto& [address, alpha] : {std::pair{"http://a", 1}, {"", 0}, {"http://a", 1}}) {
        Reply("QRK_match_rank", fmt::format(R"("start": 1, "entrys": [{{"index": 1, "purl": "{}"}}])", address));
        EXPECT_EQ(Shown("QRKRankInfo", "ui_usericon").at(0)->GetComponent<Image>()->GetColor().a, alpha);
    }
}

TEST_F(Cups, TheFormSendsOnlyWhatIsCompleteAndAFirstPopEnters) {
    const auto& forms = Intercept("QRK_offline_sign");
    const auto& entries = Intercept("QRK_enter_match");
    // Opens the form with `first_pop` set, which makes leaving it lead on to the cup, whether by a
    // successful sign-up or by going back.
    const auto open = [&] {
        UIManager::OpenUIAsyn("QRKSignUpVew", {}, R"({"params": {"first_pop": 1}})");
        Settle();
        return Opened<QRKSignUpVew>("QRKSignUpVew");
    };
    const auto form = open();
    // Five incomplete rows come first and one acceptable row last. An empty field, an age in
    // characters, a trailing space and ten characters in the last field are refused. The last row
    // passes with age -3 and eleven characters that are not digits, so length is counted in
    // characters, not bytes.
    for (const std::array<const char*, 4>& texts : {std::array{"", "28", "成都", "13800000000"},
                                                    {"林", "廿八", "成都", "13800000000"},
                                                    {"林", "28 ", "成都", "13800000000"},
                                                    {"林", "28", "", "13800000000"},
                                                    {"林", "28", "成都", "一二三四五六七八九十"},
                                                    {"林", "-3", "成都", "一二三四五六七八九十零"}}) {
        // The texts are matched to the inputs by their order among the children, so moving a field
        // in the window would shift every value here.
        const auto fields = form->GetComponentsInChildren<InputField>();
        for (size_t i = 0; i < texts.size(); ++i) fields[i]->SetText(texts[i]);
        form->OnClickSure();
    }
    // The success arrives twice, yet one entry is expected: the second must not enter again.
    Reply("QRK_offline_sign", R"("success": 1)");
    Reply("QRK_offline_sign", R"("success": 1)");
    Settle();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].at("age"), -3);
    EXPECT_EQ(entries.size(), 1u);

    open()->OnClickBack();
    Settle();
    EXPECT_EQ(entries.size(), 2u);
}

// A page is asked for each time it is chosen until a reply has brought rows. QRK_curr_records gets
// no answer here, so it is asked for on opening and again on return.
TEST_F(Cups, TheRecordsAskForAPageUntilItHasRowsAndTheTipShowsFourTables) {
    const auto& current = Intercept("QRK_curr_records");
    const auto& history = Intercept("QRK_history_records");
    const auto choose = [](const char* page) {
        CommonLeftTabHostData tab;
        tab.type = "QRKGameRecordViewLeft";
        tab.index = page;
        Notification::Trigger(CommonLeftTabHostEvent::EVENT_COMMON_LEFT_TAB_TOGGLE, {Value(tab)});
    };
    QRKManager::Instance()->OpenRecord();
    Settle();
    choose("history");
    // An empty page shows the placeholder but does not count as loaded, so the next choice of
    // "history" asks a second time. The reply with index 7 ends that, and the last choice sends
    // nothing.
    Reply("QRK_history_records", R"("playMode": "xuezhan", "entrys": [])");
    Settle();
    EXPECT_EQ(Shown("QRKGameRecordView", "ui_record_empty").size(), 1u);
    choose("current");
    choose("history");
    Reply("QRK_history_records", R"("playMode": "xuezhan", "entrys": [{"index": 7}])");
    Settle();
    choose("fame_hall");
    choose("history");
    Settle();
    EXPECT_EQ(current.size(), 2u);
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(TextsIn("QRKGameRecordView", "ui_time"), "S7");

    const auto showTip = [](const Value& tip) { Notification::Trigger(GameRecordEvent::EVENT_SHOW_TIPS, {tip}); };
    showTip(Value("at the top"));
    // A tip that is a plain text and not a map must be ignored.
    EXPECT_TRUE(Shown("QRKGameRecordView", "ui_tip_node").empty());
    // Six rounds are passed but four are shown, and the position of -10,000 is held at -185.
    showTip(Value(std::map<std::string, Value>{{"pos_y", -1e4f}, {"infos", std::vector<PlayInfo>(6, {.playId = 2})}}));
    EXPECT_EQ(TextsIn("QRKGameRecordView", "ui_count"), "第2局|第2局|第2局|第2局");
    EXPECT_EQ(Opened<QRKGameRecordView>("QRKGameRecordView")->Item("ui_tip")->LocalPosition().y, -185);
}

// Feeds uneven data: two tiers with one name between them, two blocks of the same type, and a row
// with more rewards than it shows.
TEST_F(Cups, RewardsFillTheirBlocksAndRows) {
    const auto& asked = Intercept("QRK_rewards_rules");
    QRKManager::Instance()->OpenReward();
    Settle();
    // This cup sends its play mode as null.
    EXPECT_TRUE(asked.at(0).at("playMode").is_null());
    Reply("QRK_rewards_rules", R"("rankList": ["gold", "nameless"], "rankNameList": ["黄金榜"],
        "rewardsIntro": [{"type": 1, "rewards": [{"count": 1}, {"count": 2}]}, {"type": 1, "rewards": [{"count": 3}]}],
        "goldRewards": [{"type": 0}, {"type": 2, "rank": [4], "rewards": [{"count": 4}, {"count": 5}, {"count": 6}]}])");
    Settle();
    // The last character of the server's name 黄金榜 is dropped on the tab.
    EXPECT_EQ(TextsIn("QrkRewardAndRuleReward", "ui_text_on"), "黄金");
    EXPECT_EQ(TextsIn("QrkRewardAndRuleReward", "ui_each_round_reward_item_count"), "1|2|3");
    // Of the three counts 4, 5 and 6 the middle one does not appear.
    EXPECT_EQ(TextsIn("QrkRewardAndRuleSeasonRewardItem", "ui_text_des"), "4|6");
}

TEST_F(Cups, TheRulesWindowMakesEachPageWhenFirstShownAndReusesTheTierRows) {
    Intercept("QRK_rewards_rules");
    QRKManager::Instance()->OpenRule();
    // Makes a JSON array of `count` identical rows, so the tiers differ just in length.
    const auto rows = [](int count) {
        return fmt::format("[{}]", Join(std::vector<std::string>(count, R"({"type": 2, "rank": [5]})"), ","));
    };
    Reply("QRK_rewards_rules", fmt::format(R"("rankList": ["bronze", "gold"], "rules": ["一"],
        "bronzeRewards": {}, "goldRewards": {})",
                                           rows(5), rows(3)));
    Settle();
    EXPECT_EQ(Shown("QrkRewardAndRuleView", "QrkRewardAndRuleStageIntroduce").size(), 1u);
    // The reward page must not show until its tab is chosen.
    EXPECT_TRUE(Shown("QrkRewardAndRuleView", "QrkRewardAndRuleReward").empty());

    // Serves both the page tabs on the left and the tier tabs; the event and the type together
    // decide which window part reacts.
    const auto choose = [](const char* event, const char* type, const char* key) {
        CommonLeftTabHostData tab;
        tab.type = type;
        tab.index = key;
        Notification::Trigger(event, {Value(tab)});
    };
    const auto seasonRows = [] { return Shown("QrkRewardAndRuleReward", "QrkRewardAndRuleSeasonRewardItem").size(); };
    const auto height = [] {
        return RectTransform::Of(Opened<VelKit::HostUIBase>("QrkRewardAndRuleReward")->Item("ui_reward_content"))
            ->SizeDelta()
            .y;
    };
    choose(CommonLeftTabHostEvent::EVENT_COMMON_LEFT_TAB_TOGGLE, "QrkRewardAndRuleView", "reward");
    Settle();
    EXPECT_TRUE(Shown("QrkRewardAndRuleView", "QrkRewardAndRuleStageIntroduce").empty());
    EXPECT_EQ(seasonRows(), 5u);
    // The content grows by 135 for each row: 5 rows give 675 here and 3 rows give 405 after the
    // change of tier.
    EXPECT_EQ(height(), 675);

    choose(QRKRankTabEvent::EVENT_RANK_TAB_TOGGLE, "QRKRankTab", "gold");
    Settle();
    EXPECT_EQ(seasonRows(), 3u);
    EXPECT_EQ(height(), 405);
    const Node content = Opened<VelKit::HostUIBase>("QrkRewardAndRuleReward")->Item("ui_reward_content");
    // Passing true counts inactive children as well. Five rows still exist while three are
    // visible, so the spare ones were hidden for reuse and not destroyed.
    EXPECT_EQ(content->GetComponentsInChildren<QrkRewardAndRuleSeasonRewardItem>(true).size(), 5u);
}

TEST_F(Cups, ASeasonResultShowsEachRewardOnceOrItsRankAlone) {
    // 40,000 is shortened to 4万, while small counts are printed as they are. The empty list is the
    // case of a rank without rewards.
    for (const auto& [counts, shown] : {std::pair{std::vector{1, 2, 3}, "1|2|3"}, {{40'000, 20}, "4万|20"}, {{}, ""}}) {
        LastComSeasonItem result{.rankIndex = 42};
        for (const int count : counts) result.rewards.push_back({.count = count});
        UIManager::OpenUIAsyn("QrkSeasonGameResultView", {}, Value(result));
        Settle();
        EXPECT_EQ(TextsIn("QrkSeasonGameResultView", "ui_text_des"), shown);
        // The rank moves between two labels depending on whether there are rewards. Neither name
        // begins with the other, so the prefix search cannot confuse them.
        EXPECT_EQ(TextsIn("QrkSeasonGameResultView", "ui_no_reward_rank_num"), counts.empty() ? "42" : "");
        EXPECT_EQ(TextsIn("QrkSeasonGameResultView", "ui_reward_rank_num"), counts.empty() ? "" : "42");
    }
}

TEST_F(Cups, TheRoundSummaryOpensBeforeTheRankItemsHaveLoaded) {
    // A copy, so that errors logged while the window opens show up as a difference, whatever was
    // logged before.
    const std::vector<std::string> earlier = logged.Errors();
    UIManager::OpenUIAsyn("QRKGameResultCountView");
    Settle();
    EXPECT_TRUE(UIManager::GetOpenUI("QRKGameResultCountView"));
    EXPECT_EQ(logged.Errors(), earlier);
}

// Needs no hall, hence the plain `TEST`. A unit of zero is left out, as in 120 seconds, and
// anything below the second unit is cut: 3725 is 1 hour, 2 minutes and 5 seconds, and the 5 is
// lost. A fraction survives below one minute but not in 61.9.
TEST(CupDurations, ShowTheirTwoLargestUnits) {
    for (const auto& [seconds, text] : {std::pair{59.5, "59.5秒"},
                                        {120, "2分"},
                                        {61.9, "1分1秒"},
                                        {3725, "1小时2分"},
                                        {86'400, "1天"},
                                        {90'000, "1天1小时"}}) {
        EXPECT_EQ(QRKTools::GetTime(seconds), text);
    }
}

}  // namespace
}  // namespace Halmora
