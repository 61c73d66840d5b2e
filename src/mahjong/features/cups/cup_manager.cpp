/*
 * Carries a cup's traffic with the server and opens its windows. Init registers the reply
 * handlers; the senders build requests whose actions carry the cup's name, and the handlers store
 * the results, raise notifications or open a window. Leaderboard pages form a chain, as taking one
 * page can request the next. What differs between cups, such as the board and the cached rules,
 * comes from virtual methods.
 */
#include "mahjong/features/cups/cup_manager.h"

#include "framework/ui/ui_manager.h"
#include "mahjong/features/hub/match_collection_manager.h"
#include "mahjong/hall/messages/net_work_wrapper.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr char kRewardAndRuleView[] = "QrkRewardAndRuleView";
constexpr char kTableWindow[] = "GameUI";

}  // namespace

void CupManager::Init() {
    // Repeated calls register nothing until ResetInit clears the flag.
    if (std::exchange(isInit, true)) return;
    const auto handle = [this](std::string_view action, void (CupManager::*handler)(const MJMsgBody&)) {
        // For the cup "QRK", "match_info" is registered as "game_QRK_match_info".
        NetWorkWrapper::Instance()->RegisterMsg("game_" + Action(action), this, handler);
    };
    handle("match_info", &CupManager::OnMatchInfo);
    handle("match_rank", &CupManager::OnMatchRank);
    handle("offline_sign", &CupManager::OnSignUp);
    handle("history_records", &CupManager::OnRecords);
    handle("curr_records", &CupManager::OnRecords);
    handle("rewards_rules", &CupManager::OnRewardsAndRules);
    Notification::Listen(fmt::format("EVENT_LUA2CS_TODOTASK_{}Main", name), {this, &CupManager::OnOpenMainEvent}, this);
    Notification::Listen(fmt::format("EVENT_LUA2CS_{}MANAGER_OPENRULE", name), {this, &CupManager::OnOpenRuleEvent},
                         this);
}

// CupWindow::OnCreate reads this name to choose its cup, so it is set before a window is opened.
void CupManager::MakeActive() const { MatchCollectionManager::Instance()->matchName = name; }

void CupManager::SendMatchInfo() {
    Send<SendQRKInfoData>("match_info", PlayMode());
    Board().Clear();
}

void CupManager::OnMatchInfo(const MJMsgBody& body) {
    if (body.action != Action("match_info") || UIManager::IsExitUI(kTableWindow)) return;
    // The result is stored first, so that RefreshBoard and the opening view work from the new
    // state.
    Qrkresult = body.to<RespQRKPackage>().result;
    MakeActive();
    RefreshBoard();
    UIManager::OpenUIAsyn(mainView, {}, Value(PankInfo()));
}

void CupManager::SendQRKRankData(int32_t start) {
    auto request = NewRequest<Halmora::SendQRKRankData>("match_rank");
    request.params.playMode = PlayMode();
    request.params.start = start;
    // The end is inclusive: start 21 asks for 21 to 40. The sum is made in 64 bits so that it
    // cannot overflow before Narrow.
    request.params.endIndex = Narrow<int32_t>(int64_t{start} + kPageSize - 1);
    request.Send();
}

void CupManager::OnMatchRank(const MJMsgBody& body) {
    if (body.action != Action("match_rank")) return;
    RankResult = body.to<ResQRKRankPackage>().result;
    OnRankPage(RankResult);
}

void CupManager::TakePage(const QRKRankResult& page, bool mayHaveMore) {
    // The player's own rank and score are taken from the first page only.
    if (page.start == 1) {
        MyRankIndex = page.myIndex;
        MyScore = page.myScore;
    }
    RankStartPos = Narrow<int32_t>(int64_t{page.endIndex} + 1);
    // A page that does not say where it ends would be asked for again and again.
    const bool advances = RankStartPos > std::max(page.start, 1);
    // After a page ending at 80 this asks for 81 onwards; after one ending at 100 the next start
    // is 101 and the chain stops.
    if (mayHaveMore && advances && RankStartPos < kPlaces) SendQRKRankData(RankStartPos);
    Board().Store(page);
    // Raised after the store, so listeners that call GetRankList see the new page.
    Notification::Trigger(kRankListChanged);
}

void CupManager::OnOpenRuleEvent(Args) { OpenRule(); }

void CupManager::OpenRewardAndRule(const std::string& tab) {
    MakeActive();
    if (GetRuleResult()) {
        UIManager::OpenUIAsyn(kRewardAndRuleView, {}, tab);
        return;
    }
    // Kept for OnRewardsAndRules, which opens the view when the rules arrive. If two requests
    // overlap, the later tab wins.
    QrkRewardAndRuleViewTabToOpenSoon = tab;
    SendData<SendQRKRewardsRulesData> request(Messages::CMD_GAME);
    DescribeRulesRequest(request.params);
    request.Send();
}

void CupManager::OnRewardsAndRules(const MJMsgBody& body) {
    KeepRules(std::make_shared<RecQRKRewardsRulesDataResult>(body.to<RecQRKRewardsRulesData>().result));
    UIManager::OpenUIAsyn(kRewardAndRuleView, {}, QrkRewardAndRuleViewTabToOpenSoon);
}

void CupManager::OpenRecord() {
    MakeActive();
    UIManager::OpenUIAsyn("QRKGameRecordView");
}

void CupManager::OnRecords(const MJMsgBody& body) {
    Notification::Trigger("game_" + body.action, {Value(body.to<RespQRKRecord>())});
}

void CupManager::OpenSignUp() {
    MakeActive();
    UIManager::OpenUIAsyn("QRKSignUpVew");
}

void CupManager::C2SSignUp(const SendQRKsignUp& form) {
    auto request = NewRequest<SendQRKsignUp>("offline_sign");
    // Only the personal fields are copied from the form. The action and game id come from
    // NewRequest, and the match type is this cup's name.
    request.params.name = form.name;
    request.params.age = form.age;
    request.params.city = form.city;
    request.params.phoneNumber = form.phoneNumber;
    request.params.matchType = name;
    request.Send();
}

void CupManager::OnSignUp(const MJMsgBody& body) {
    if (body.action != Action("offline_sign")) return;
    if (body.to<RespQRKSignUp>().result.success == 1) {
        Notification::Trigger(kSignedUp);
        if (IsFirstPopSiginView) JoinMatch(PlayMode());
    }
    // Cleared whether or not the sign-up succeeded, so the automatic entry belongs to a single
    // reply.
    IsFirstPopSiginView = false;
}

void CupManager::JoinMatch(const Value& playMode) {
    C2SEnterMatch(playMode.IsNone() ? kDefaultCupPlayMode : playMode.ToString());
}

}  // namespace Halmora
