/*
 * Fills the tables of emoji, expressions, player levels, name pieces and guide steps, and looks
 * their records up by id. Each loader gives `Load` a table name, a `Map` sink and a function that
 * builds a record from a row. The sink files the record under the row's first cell and, with its
 * default setting, throws on a repeated key. The getters search the same maps through `Store()`,
 * so they depend on the loaders having run.
 */
#include "fishing/config/profile.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

void Config::LoadEmoji() {
    Load("ct_emoji", Map(emojis), [](const Row& row) {
        return Emoji{
            .itemId = row.Key(),
            .skeletonName = row["skeleton_name"],
            .dirName = row["dir_name"],
            .playTime = row["play_time"],
        };
    });
}

void Config::LoadExperssion() {
    Load("ct_experssion", Map(experssion), [](const Row& row) {
        return ConfigExperssion{
            .expression_id = row.Key(),
            .expression_type = row["expression_type"],
            .increase_othercharm = row["increase_othercharm"],
            .increase_owncharm = row["increase_owncharm"],
            .expression_cost = row["expression_cost"],
            .expression_icon = row["expression_icon"],
            .expression_text = row["expression_text"],
        };
    });
}

// `total_exp` is read from a column of its own and not summed from `exp`, so the table has to keep
// the two in step.
void Config::LoadUserLvel() {
    Load("ct_user_level", Map(userLvels), [](const Row& row) {
        return UserLvel{
            .level = row.Key(),
            .exp = row["exp"],
            .total_exp = row["total_exp"],
            .upgrade_reward = row["upgrade_reward"],
        };
    });
}

void Config::LoadUserName() {
    Load("ct_user_name", Map(userNames), [](const Row& row) {
        return UserName{
            .id = row.Key(),
            .random1 = row["random1"],
            .random2 = row["random2"],
            .random3 = row["random3"],
        };
    });
}

// Header names are matched exactly, case included, and `isShowBg`, `DialogPos`, `event` and
// `clickAction` differ from the fields that they fill. `delayTime` has no column here and stays 0
// after a load.
void Config::LoadConfigGuideInfo() {
    Load("ct_guide", Map(guideInfoDic), [](const Row& row) {
        return ConfigGuideInfo{
            .guideId = row.Key(),
            .isShowBG = row["isShowBg"],
            .guideText = row["guideText"],
            .dialogDir = row["DialogPos"],
            .showFinger = row["showFinger"],
            .startEvent = row["event"],
            .showType = row["showType"],
            .clickType = row["clickType"],
            .clickEvent = row["clickAction"],
            .nextId = row["nextId"],
            .isShowText = row["isShowText"],
        };
    });
}

// The one getter here that passes its result through `OrLog`, with a warning that carries the id.
std::shared_ptr<Config::Emoji> Config::GetEmoji(int32_t itemId) {
    return OrLog(Lookup(Store().emojis, itemId), LogLevel::Warning, "Not found item id : {0}", itemId);
}

std::shared_ptr<Config::ConfigExperssion> Config::GetExperssionById(int32_t index) {
    return Lookup(Store().experssion, index);
}

std::shared_ptr<Config::UserLvel> Config::GetUserLvel(int32_t level) { return Lookup(Store().userLvels, level); }

std::shared_ptr<Config::UserName> Config::GetUserName(int32_t id) { return Lookup(Store().userNames, id); }

std::shared_ptr<Config::ConfigGuideInfo> Config::GetConfigGuideInfo(int32_t id) {
    return Lookup(Store().guideInfoDic, id);
}

// Hands out the stored map itself, so a change made by the caller is seen by `GetExperssionById`
// too.
RowMap<int32_t, Config::ConfigExperssion>& Config::GetExperssion() { return Store().experssion; }

}  // namespace Fish
