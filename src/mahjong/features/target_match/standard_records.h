/*
 * Describes the data that the target match windows exchange with the server: three request bodies,
 * and incoming packages that wrap a result record in a type derived from MJMsgBasePackage. The
 * BOOST_DESCRIBE_STRUCT line after each struct lists its bases and members, which lets generic
 * code convert the record without a hand-written function. A member added to a struct but not to
 * that line stays unknown to such code. Several result records also serve directly as window
 * parameters, so a change here reaches the views as well.
 */
#pragma once

#include "mahjong/hall/messages/messages.h"
#include "mahjong/hall/messages/mj_msg_body.h"
#include "mahjong/hall/messages/send_data.h"
#include "mahjong/hall/widgets/common_item_host_data.h"

namespace Halmora {

// Asks for the matches of one play mode. The action has its message name as default, so a caller
// fills in only what varies; the two requests below work the same way.
struct SendStandardMatchHall : BaseSendData {
    std::string action = Messages::target_match_hall_info;
    std::string playMode;  ///< When empty, the server chooses.
};
// The base has to be named here, since Boost.Describe finds inherited members only through the
// listed bases.
BOOST_DESCRIBE_STRUCT(SendStandardMatchHall, (BaseSendData), (action, playMode))

struct SendStandardMatchRule : BaseSendData {
    std::string action = Messages::target_match_info;
    // The default equals StandardMatchRuleResult::kRules.
    int32_t tagId = 0;
};
BOOST_DESCRIBE_STRUCT(SendStandardMatchRule, (BaseSendData), (action, tagId))

struct SendStandardMatchSignUp : BaseSendData {
    std::string action = Messages::target_match_sign_up;
    // When a player enters again from the result window, this is the id kept from that window's
    // record.
    std::string matchId;
};
BOOST_DESCRIBE_STRUCT(SendStandardMatchSignUp, (BaseSendData), (action, matchId))

struct PlayModeListItem {
    std::string playMode;
    std::string playModeName;
};
BOOST_DESCRIBE_STRUCT(PlayModeListItem, (), (playMode, playModeName))

struct SignUpFee {
    int64_t count = 0;  ///< 0 for a free match.
    std::string desc;
    std::string itemId;
};
BOOST_DESCRIBE_STRUCT(SignUpFee, (), (count, desc, itemId))

struct TargetMatchListItem {
    std::string matchId;
    std::string matchName;
    std::string rewardDesc;
    // Held by value, so a match has a fee record even when it costs nothing; test the count, not
    // its presence.
    SignUpFee signUpFee;
    int32_t currentPlayerCount = 0;
    std::string rewardUrl;
    int32_t bgIndex = 0;  ///< The card's style, which the entry window sets.
};
// bgIndex is listed like the others, although the client fills it in itself.
BOOST_DESCRIBE_STRUCT(TargetMatchListItem, (),
                      (matchId, matchName, rewardDesc, signUpFee, currentPlayerCount, rewardUrl, bgIndex))

/// The matches of one play mode.
struct StandardMatchResult {
    std::string action;
    int32_t gameId = 0;
    int32_t userId = 0;
    std::string playMode;
    std::vector<PlayModeListItem> playModeList;
    std::vector<TargetMatchListItem> targetMatchList;
};
BOOST_DESCRIBE_STRUCT(StandardMatchResult, (), (action, gameId, userId, playMode, playModeList, targetMatchList))

struct RespStandardMatchPackage : MJMsgBasePackage {
    StandardMatchResult result;
};
BOOST_DESCRIBE_STRUCT(RespStandardMatchPackage, (MJMsgBasePackage), (result))

struct HelpInfoItem {
    std::string description;
    std::string title;
};
BOOST_DESCRIBE_STRUCT(HelpInfoItem, (), (description, title))

struct AllRecordsItem {
    std::string matchId;
    std::string matchName;
    int32_t ranking = 0;    ///< 1 to 4.
    int32_t timeStamp = 0;  ///< In seconds since 1970.
    std::vector<CommonItemHostData> rewards;
};
BOOST_DESCRIBE_STRUCT(AllRecordsItem, (), (matchId, matchName, ranking, timeStamp, rewards))

struct StandardMatchRuleResult {
    // The enum is unscoped so that its values convert to the int32_t tagId without a cast. kRules
    // is 0 and kRecords is 1; since the tag travels as a number, reordering the names would change
    // its meaning.
    enum Tag { kRules, kRecords };

    std::string action;
    int32_t gameId = 0;
    int32_t userId = 0;
    int32_t tagId = kRules;
    std::vector<HelpInfoItem> helpInfo;
    std::vector<AllRecordsItem> allRecords;
};
// Only data members are listed; the enum needs no entry.
BOOST_DESCRIBE_STRUCT(StandardMatchRuleResult, (), (action, gameId, userId, tagId, helpInfo, allRecords))

struct RespStandardMatchRulePackage : MJMsgBasePackage {
    StandardMatchRuleResult result;
};
BOOST_DESCRIBE_STRUCT(RespStandardMatchRulePackage, (MJMsgBasePackage), (result))

struct StandardMatchSignResult {
    std::string action;
    int32_t gameId = 0;
    std::string matchId;
    int32_t success = 0;
    int32_t roomId = 0;
    int32_t maxWaitTime = 0;
};
BOOST_DESCRIBE_STRUCT(StandardMatchSignResult, (), (action, gameId, matchId, success, roomId, maxWaitTime))

struct RespStandardMatchSignPackage : MJMsgBasePackage {
    StandardMatchSignResult result;
};
BOOST_DESCRIBE_STRUCT(RespStandardMatchSignPackage, (MJMsgBasePackage), (result))

/// How a table ended.
struct StandardMatchResultResult {
    std::string action;
    int32_t userId = 0;
    int32_t gameId = 0;
    std::string matchId;
    std::string matchName;
    // The result window treats 1 as a win and has pictures for 2 to 4. The default 0 shows neither
    // outcome.
    int32_t ranking = 0;
    // When this is empty, the result window shows a picture in place of the reward cells.
    std::vector<CommonItemHostData> rewards;
};
BOOST_DESCRIBE_STRUCT(StandardMatchResultResult, (), (action, userId, gameId, matchId, matchName, ranking, rewards))

struct RespStandardMatchResultPackage : MJMsgBasePackage {
    StandardMatchResultResult result;
};
BOOST_DESCRIBE_STRUCT(RespStandardMatchResultPackage, (MJMsgBasePackage), (result))

struct ChampionRewardsItem {
    int32_t count = 0;
    std::string itemId;
};
BOOST_DESCRIBE_STRUCT(ChampionRewardsItem, (), (count, itemId))

/// The winner's roulette.
struct StandardMatchZuanPanResult {
    std::string action;
    int32_t gameId = 0;
    int64_t roomId = 0;
    int64_t tableId = 0;
    std::vector<ChampionRewardsItem> championRewards;  ///< Its eight fields.
    int32_t chooseIndex = 0;                           ///< The field that is won.
    // The roulette window does not read this: it takes its end angle from chooseIndex alone, so
    // the two have to agree for the wheel to stop at this reward.
    ChampionRewardsItem championReward;
    int32_t duration = 0;  ///< The seconds for which the window stays.
};
BOOST_DESCRIBE_STRUCT(StandardMatchZuanPanResult, (),
                      (action, gameId, roomId, tableId, championRewards, chooseIndex, championReward, duration))

struct RespStandardMatchZuanPanPackage : MJMsgBasePackage {
    StandardMatchZuanPanResult result;
};
BOOST_DESCRIBE_STRUCT(RespStandardMatchZuanPanPackage, (MJMsgBasePackage), (result))

}  // namespace Halmora
