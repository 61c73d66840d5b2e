#pragma once

#include "mahjong/hall/messages/messages.h"
#include "mahjong/hall/messages/send_data.h"

namespace Halmora {

/// The first cup's only play mode, and the one that the second starts in.
inline constexpr char kDefaultCupPlayMode[] = "xuezhan";

// Both cups send these. Each action is the first cup's until the sender sets it.

struct SendQRKInfoData : BaseSendData {
    std::string playMode = kDefaultCupPlayMode;
    std::string action = Messages::QRK_match_info;
};
BOOST_DESCRIBE_STRUCT(SendQRKInfoData, (BaseSendData), (playMode, action))

struct SendQRKRankData : BaseSendData {
    std::string action = Messages::QRK_match_rank;
    std::string playMode = kDefaultCupPlayMode;
    int32_t start = 1;
    int32_t endIndex = 20;
};
BOOST_DESCRIBE_STRUCT(SendQRKRankData, (BaseSendData), (action, playMode, start, endIndex))

/// Asks for past seasons, or with another action for this season's rounds.
struct SendQRKHistoryData : BaseSendData {
    std::string action = Messages::QRK_history_records;
    std::string playMode = kDefaultCupPlayMode;
};
BOOST_DESCRIBE_STRUCT(SendQRKHistoryData, (BaseSendData), (action, playMode))

struct SendQRKCurrRecordsData : BaseSendData {
    std::string action = Messages::QRK_curr_records;
    std::string playMode = kDefaultCupPlayMode;
};
BOOST_DESCRIBE_STRUCT(SendQRKCurrRecordsData, (BaseSendData), (action, playMode))

struct SendQRKEnterMatch : BaseSendData {
    std::string action = Messages::QRK_enter_match;
    std::string playMode = kDefaultCupPlayMode;
};
BOOST_DESCRIBE_STRUCT(SendQRKEnterMatch, (BaseSendData), (action, playMode))

struct SendQRKRewardsRulesData : BaseSendData {
    std::optional<std::string> playMode;
    std::string action = Messages::QRK_rewards_rules;
};
BOOST_DESCRIBE_STRUCT(SendQRKRewardsRulesData, (BaseSendData), (playMode, action))

/// The sign-up form. It holds personal details, which are never logged.
struct SendQRKsignUp : BaseSendData {
    std::string action = Messages::QRK_offline_sign;
    std::string name;
    int32_t age = 18;
    std::string city = "北京";
    std::string phoneNumber;
    std::string matchType = "QRK";
};
BOOST_DESCRIBE_STRUCT(SendQRKsignUp, (BaseSendData), (action, name, age, city, phoneNumber, matchType))

struct SendQRKSubscribe : BaseSendData {
    std::optional<std::string> action;
    std::optional<std::string> playMode;
};
BOOST_DESCRIBE_STRUCT(SendQRKSubscribe, (BaseSendData), (action, playMode))

}  // namespace Halmora
