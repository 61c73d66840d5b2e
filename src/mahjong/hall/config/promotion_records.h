/*
 * Describes the message that assigns promotions to the hall. The nesting runs from RectHallPmtLoc
 * through its result to the slots, and from each slot to its tasks and their parameters. The
 * records are declared from the inside out, because a member held by value needs a complete type.
 * MJHallManager converts a message body into the outermost record and searches the slots in it.
 */
#pragma once

#include "mahjong/hall/messages/mj_msg_body.h"

namespace Halmora {

struct PmtRewards {
    int64_t count = 0;
    std::string itemId;
    std::string name;
    std::string purl;
};
// The members are described under their C++ names, so renaming one also changes the name that
// generic code sees.
BOOST_DESCRIBE_STRUCT(PmtRewards, (), (count, itemId, name, purl))

struct ExParams {
    // Distinct from the red_dot of TaskParams, which holds this record as its exParams.
    int64_t red_dot = 0;
};
BOOST_DESCRIBE_STRUCT(ExParams, (), (red_dot))

struct TaskParams {
    int64_t red_dot = 0;
    int32_t state = 0;
    int64_t roomId = 0;
    int64_t backChip = 0;
    int64_t conch = 0;
    int64_t baseChip = 0;
    int64_t returnRatio = 0;
    int64_t limit = 0;
    std::string useItem;
    std::string turn_type;
    ExParams exParams;
    int32_t jump = 0;
    std::string ifNewFrom;
    std::vector<PmtRewards> rewards;
    int32_t show_rewards = 0;
    std::string popwnd_type;
    bool isClick = false;
};
BOOST_DESCRIBE_STRUCT(TaskParams, (),
                      (red_dot, state, roomId, backChip, conch, baseChip, returnRatio, limit, useItem, turn_type,
                       exParams, jump, ifNewFrom, rewards, show_rewards, popwnd_type, isClick))

/// A to-do task that a tap on the slot runs.
struct TaskData {
    std::string action;
    // The type is the same whatever the action, so code that reads it has to know which members
    // matter for that action.
    TaskParams params;
};
BOOST_DESCRIBE_STRUCT(TaskData, (), (action, params))

struct ExtendInfo {
    int32_t yaoyaole_count = 0;
    int32_t extra_count = 0;
    int32_t extra_max_count = 0;
    int32_t extra_count_need_play = 0;
    int32_t next_need_play = 0;
    int32_t yaoyaole_type = 0;
    int32_t isPop = 0;
    int32_t vududivIndex = 0;
    int32_t can_touch_off = 0;
    int32_t left_time = 0;
};
BOOST_DESCRIBE_STRUCT(ExtendInfo, (),
                      (yaoyaole_count, extra_count, extra_max_count, extra_count_need_play, next_need_play,
                       yaoyaole_type, isPop, vududivIndex, can_touch_off, left_time))

/// A promotion slot.
struct HallPmt {
    // GetPmtById returns the first slot with a given id, so a later slot with the same id cannot
    // be reached through it.
    int64_t id = 0;
    int64_t loc = 0;  ///< Its place in the hall.
    std::string name;
    std::string url;
    std::string bottomUrl;
    std::string identifyName;
    std::string defaultRes;
    std::string clientClass;
    int32_t animate = 0;
    bool redPoint = false;
    std::vector<TaskData> tasks;
    // Held by value, so readers need no null test: a newly made slot has zeros here.
    ExtendInfo extendInfo;
    std::string package;
    std::string endtime;
};
BOOST_DESCRIBE_STRUCT(HallPmt, (),
                      (id, loc, name, url, bottomUrl, identifyName, defaultRes, clientClass, animate, redPoint, tasks,
                       extendInfo, package, endtime))

struct HallPmtLocResultData {
    std::string action;
    int32_t allowFold = 0;
    std::vector<HallPmt> pmts;
};
BOOST_DESCRIBE_STRUCT(HallPmtLocResultData, (), (action, allowFold, pmts))

/// "game_pmt_loc".
struct RectHallPmtLoc : MJMsgBasePackage {
    HallPmtLocResultData result;
};
BOOST_DESCRIBE_STRUCT(RectHallPmtLoc, (MJMsgBasePackage), (result))

}  // namespace Halmora
