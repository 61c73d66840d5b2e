#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

// What the table's server sends. See docs/wire.md.
namespace HotGame {

struct WaveMessage {
    std::string trackName;
    double enterTime = 0;     ///< In seconds from the server's start.
    int32_t firstFishId = 0;  ///< The others follow in the order of the track.
    std::vector<int32_t> caught;
};
BOOST_DESCRIBE_STRUCT(WaveMessage, (), (trackName, enterTime, firstFishId, caught))

/// Its times are server seconds since 1970.
struct TableMessage {
    int32_t seatId = 0;  ///< 0 when the table is full.
    int64_t tableId = 0;
    double now = 0;
    double startTime = 0;
    double frozenTime = 0;
    std::vector<WaveMessage> waves;
};
BOOST_DESCRIBE_STRUCT(TableMessage, (), (seatId, tableId, now, startTime, frozenTime, waves))

struct FreezeMessage {
    double frozenTime = 0;
    double unfrozenTime = 0;
};
BOOST_DESCRIBE_STRUCT(FreezeMessage, (), (frozenTime, unfrozenTime))

struct SeatedPlayer {
    int32_t seatId = 0;
    std::string name;
    int64_t gold = 0;
};
BOOST_DESCRIBE_STRUCT(SeatedPlayer, (), (seatId, name, gold))

struct SeatsMessage {
    std::vector<SeatedPlayer> players;
};
BOOST_DESCRIBE_STRUCT(SeatsMessage, (), (players))

struct FireResponse {
    int64_t gold = 0;
};
BOOST_DESCRIBE_STRUCT(FireResponse, (), (gold))

struct FireBroadcast {
    int32_t seatId = 0;
    int32_t bulletId = 0;
    int32_t weaponId = 0;
    float x = 0;  ///< The aim, as `Position::Value2PercentUI` gives it.
    float y = 0;
    int64_t gold = 0;
};
BOOST_DESCRIBE_STRUCT(FireBroadcast, (), (seatId, bulletId, weaponId, x, y, gold))

struct WonItem {
    int32_t itemId = 0;
    int64_t count = 0;
};
BOOST_DESCRIBE_STRUCT(WonItem, (), (itemId, count))

struct CatchSuccess {
    int32_t seatId = 0;
    int32_t fishId = 0;
    float dirx = 0;  ///< The way the bullet flew, in the table's design space.
    float diry = 0;
    std::vector<WonItem> items;
};
BOOST_DESCRIBE_STRUCT(CatchSuccess, (), (seatId, fishId, dirx, diry, items))

}  // namespace HotGame
