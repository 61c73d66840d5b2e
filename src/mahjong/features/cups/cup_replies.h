#pragma once

#include "mahjong/hall/messages/mj_msg_body.h"
#include "mahjong/hall/todo/todo_task_pkg.h"
#include "platform/core/ordered_map.h"

namespace Halmora {

// The members are the server's names, misspelt ones too.

struct SignFee {
    std::string itemId;  ///< A currency, such as "user:conch".
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(SignFee, (), (itemId, count))

/// A cup's schedule, and whether the player can enter.
struct PPankInfo {
    std::string title;
    std::string openTime;
    double remainTime = 0;
    int32_t dRemainRound = 0;  ///< With none left, the match is over.
    int32_t isOpen = 0;        ///< 0 can be reserved, 1 is reserved, 2 is open.
    int32_t needPay = 0;
    SignFee signFee;
};
BOOST_DESCRIBE_STRUCT(PPankInfo, (), (title, openTime, remainTime, dRemainRound, isOpen, needPay, signFee))

struct QRKResult {
    std::string action;
    int32_t gameId = 0;
    int32_t userId = 0;
    int32_t curSeasonIndex = 0;
    std::string lastPlayMode;
    /// Titles by play mode, in the server's order. None for a cup without a choice.
    std::optional<Platform::OrderedMap<std::string, std::string>> descPlayModes;
    std::string playMode;
    std::vector<std::string> playModes;
    PPankInfo pPankInfo;
    std::string rankName;  ///< The player's tier. It contains "bronze", "sliver", "gold" or "rank".
    std::string rankDetail;
    std::vector<TodoTaskPkg> rightPmt;  ///< Each action names a side button to show.
};
BOOST_DESCRIBE_STRUCT(QRKResult, (),
                      (action, gameId, userId, curSeasonIndex, lastPlayMode, descPlayModes, playMode, playModes,
                       pPankInfo, rankName, rankDetail, rightPmt))

struct RespQRKPackage : MJMsgBasePackage {
    QRKResult result;
};
BOOST_DESCRIBE_STRUCT(RespQRKPackage, (MJMsgBasePackage), (result))

struct QRKRankItemData {
    int32_t index = 0;  ///< The rank.
    int32_t userId = 0;
    std::string purl;
    int32_t purlKindId = 0;
    std::string name;
    int32_t score = 0;
    int32_t zentil_cheng_hao_decoId = 0;  ///< The worn title.
    int32_t user_vip = 0;
};
BOOST_DESCRIBE_STRUCT(QRKRankItemData, (),
                      (index, userId, purl, purlKindId, name, score, zentil_cheng_hao_decoId, user_vip))

/// One page of a leaderboard.
struct QRKRankResult {
    std::string action;
    int32_t gameId = 0;
    int32_t userId = 0;
    int32_t start = 0;
    int32_t endIndex = 0;
    std::string playMode;
    std::vector<QRKRankItemData> entrys;
    int32_t myIndex = 0;  ///< 0 or less when the player has no rank.
    int32_t myScore = 0;
};
BOOST_DESCRIBE_STRUCT(QRKRankResult, (), (action, gameId, userId, start, endIndex, playMode, entrys, myIndex, myScore))

struct ResQRKRankPackage : MJMsgBasePackage {
    QRKRankResult result;
};
BOOST_DESCRIBE_STRUCT(ResQRKRankPackage, (MJMsgBasePackage), (result))

/// One table of a round.
struct PlayInfo {
    int32_t playId = 0;
    int32_t tableScore = 0;
    int64_t time = 0;   ///< In seconds since 1970.
    int32_t score = 0;  ///< The total after this table.
};
BOOST_DESCRIBE_STRUCT(PlayInfo, (), (playId, tableScore, time, score))

/// A past season (`index`, `roundCount`, `rankIndex`) or a round of this one (the members after those).
struct RecordEntry {
    int32_t index = 0;
    int32_t roundCount = 0;
    int32_t score = 0;
    int32_t rankIndex = 0;
    int32_t roundId = 0;
    int32_t rankId = 0;
    int64_t roundTime = 0;
    std::vector<PlayInfo> infos;
};
BOOST_DESCRIBE_STRUCT(RecordEntry, (), (index, roundCount, score, rankIndex, roundId, rankId, roundTime, infos))

struct RespQRKRecordResult {
    std::string action;
    int32_t gameId = 0;
    int32_t userId = 0;
    std::string playMode;
    std::vector<RecordEntry> entrys;
};
BOOST_DESCRIBE_STRUCT(RespQRKRecordResult, (), (action, gameId, userId, playMode, entrys))

struct RespQRKRecord : MJMsgBasePackage {
    RespQRKRecordResult result;
};
BOOST_DESCRIBE_STRUCT(RespQRKRecord, (MJMsgBasePackage), (result))

struct RespQRKSignUpResult {
    std::string action;
    int32_t gameId = 0;
    int32_t userId = 0;
    int32_t success = 0;
};
BOOST_DESCRIBE_STRUCT(RespQRKSignUpResult, (), (action, gameId, userId, success))

struct RespQRKSignUp : MJMsgBasePackage {
    RespQRKSignUpResult result;
};
BOOST_DESCRIBE_STRUCT(RespQRKSignUp, (MJMsgBasePackage), (result))

struct RecQRKRewardsRulesDataResultRewardsIntroReward {
    std::string itemId;
    std::string purl;
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(RecQRKRewardsRulesDataResultRewardsIntroReward, (), (itemId, purl, count))

struct RecQRKRewardsRulesDataResultRewardsIntro {
    enum Type { kTitle, kEachRound, kSeason };

    std::vector<int32_t> rank;  ///< The ranks that it covers.
    int32_t type = kTitle;
    std::string text;
    std::vector<RecQRKRewardsRulesDataResultRewardsIntroReward> rewards;
};
BOOST_DESCRIBE_STRUCT(RecQRKRewardsRulesDataResultRewardsIntro, (), (rank, type, text, rewards))

using RewardBlock = RecQRKRewardsRulesDataResultRewardsIntro;

struct RecQRKRewardsRulesDataResult {
    std::string action;
    int32_t gameId = 0;
    int32_t userId = 0;
    std::string playMode;
    std::vector<RewardBlock> rewardsIntro;
    std::vector<RewardBlock> bronzeRewards;
    std::vector<RewardBlock> sliverRewards;
    std::vector<RewardBlock> goldRewards;
    std::vector<RewardBlock> rank_1v1Rewards;
    std::vector<std::string> rules;
    std::vector<std::string> rankNameList;  ///< The titles of the tiers in `rankList`.
    std::vector<std::string> rankList;
};
BOOST_DESCRIBE_STRUCT(RecQRKRewardsRulesDataResult, (),
                      (action, gameId, userId, playMode, rewardsIntro, bronzeRewards, sliverRewards, goldRewards,
                       rank_1v1Rewards, rules, rankNameList, rankList))

struct RecQRKRewardsRulesData : MJMsgBasePackage {
    RecQRKRewardsRulesDataResult result;
};
BOOST_DESCRIBE_STRUCT(RecQRKRewardsRulesData, (MJMsgBasePackage), (result))

struct LastComSeasonItemReward {
    std::string itemId;
    std::string purl;
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(LastComSeasonItemReward, (), (itemId, purl, count))

/// How a season ended for the player.
struct LastComSeasonItem {
    int32_t rankIndex = 0;
    std::string playMode;
    std::vector<LastComSeasonItemReward> rewards;
};
BOOST_DESCRIBE_STRUCT(LastComSeasonItem, (), (rankIndex, playMode, rewards))

}  // namespace Halmora
