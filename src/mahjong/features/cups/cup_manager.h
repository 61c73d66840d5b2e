#pragma once

#include "mahjong/features/cups/cup_requests.h"
#include "mahjong/features/cups/leaderboard.h"

namespace Halmora {

/// What the two season cups have in common: their messages, what their windows read, and opening those windows. The
/// cup's name, "QRK" or "WEVA", is the prefix of its actions. A manager lasts for one login. Main thread only.
class CupManager : public Platform::Object {
public:
    using PlayModeId = const std::string&;
    using RuleResult = std::shared_ptr<RecQRKRewardsRulesDataResult>;

    static constexpr char kRankListChanged[] = "UpdateQrkRankList";
    static constexpr char kSignedUp[] = "OfflineSignUpSuccess";
    /// How many places a leaderboard has.
    static constexpr int32_t kPlaces = 100;

    void Init();
    void ResetInit() { isInit = false; }

    /// The cup's own name for an action such as "match_info".
    std::string Action(std::string_view action) const { return fmt::format("{}_{}", name, action); }
    virtual std::string PlayMode() const = 0;
    const PPankInfo& PankInfo() const { return Qrkresult.pPankInfo; }
    /// These two are of the current play mode. The rules are null until they have been fetched.
    std::vector<QRKRankItemData> GetRankList() { return Board().Entries(); }
    virtual RuleResult GetRuleResult() const = 0;

    /// Forgets the leaderboard and asks for the cup's state. The reply opens or refreshes the main view.
    void SendMatchInfo();
    void SendQRKRankData(int32_t start);
    /// The replies to these two are raised on the bus under their dispatch keys, with the `RespQRKRecord`.
    void SendQrkHistoryData(PlayModeId playMode) { Send<SendQRKHistoryData>("history_records", playMode); }
    void SendQrkCurrData(PlayModeId playMode) { Send<SendQRKHistoryData>("curr_records", playMode); }
    /// The main view hears the reply.
    void SendReqSubscribe(PlayModeId playMode) { Send<SendQRKSubscribe>("want_match", playMode); }
    void C2SSignUp(const SendQRKsignUp& form);
    /// The server takes the fee, and the scripts hear the reply. None stands for the default play mode.
    void JoinMatch(const Value& playMode);
    void C2SEnterMatch(PlayModeId playMode) { Send<SendQRKEnterMatch>("enter_match", playMode); }

    void OpenRule() { OpenRewardAndRule("rule"); }
    void OpenReward() { OpenRewardAndRule("reward"); }
    void OpenRecord();
    void OpenSignUp();
    void OpenFameHall() {}

    QRKResult Qrkresult;
    QRKRankResult RankResult;
    int32_t RankStartPos = 1;
    int32_t MyRankIndex = -1;
    int32_t MyScore = 0;
    /// The sign-up form stands before the player's first entry: submitting it or closing it enters the match.
    bool IsFirstPopSiginView = false;

protected:
    static constexpr int32_t kPageSize = 20;

    CupManager(std::string name, std::string mainView) : name(std::move(name)), mainView(std::move(mainView)) {}

    virtual Leaderboard& Board() = 0;
    /// Starts to fetch the leaderboard after a match-info reply, if need be.
    virtual void RefreshBoard() = 0;
    virtual void OnRankPage(const QRKRankResult& page) = 0;
    /// Stores the page. With `mayHaveMore` it first asks for the next, unless the board ends here.
    void TakePage(const QRKRankResult& page, bool mayHaveMore);

    virtual void DescribeRulesRequest(SendQRKRewardsRulesData& /*request*/) const {}
    virtual void KeepRules(const RuleResult& result) = 0;

private:
    static constexpr int32_t kGameId = 9999;

    template <class Request>
    SendData<Request> NewRequest(std::string_view action) const {
        SendData<Request> request(Messages::CMD_GAME);
        request.params.action = Action(action);
        request.params.gameId = kGameId;
        return request;
    }

    template <class Request>
    void Send(std::string_view action, PlayModeId playMode) const {
        SendData<Request> request = NewRequest<Request>(action);
        request.params.playMode = playMode;
        request.Send();
    }

    void MakeActive() const;
    void OpenRewardAndRule(const std::string& tab);

    void OnOpenMainEvent(Args) { SendMatchInfo(); }
    void OnOpenRuleEvent(Args);
    void OnMatchInfo(const MJMsgBody& body);
    void OnMatchRank(const MJMsgBody& body);
    void OnSignUp(const MJMsgBody& body);
    void OnRecords(const MJMsgBody& body);
    void OnRewardsAndRules(const MJMsgBody& body);

    const std::string name;
    const std::string mainView;
    bool isInit = false;
    std::string QrkRewardAndRuleViewTabToOpenSoon;
};

}  // namespace Halmora
