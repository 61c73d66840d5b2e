/*
 * Types the messages behind the store's offers, each a package with its payload in `result`. The
 * product info and special items messages share `HallStoreSpecialItem`, and the recommendations
 * and the lamp gift share the pair of item id and count. The records hold data without checking
 * it, so ranges and agreement between members are the reader's concern.
 */
#pragma once

#include "mahjong/hall/store/store_records.h"

/// The store's special offers, recommendations and gifts.
namespace Halmora {

struct HallStoreSpecialItem : ItemInfo {
    // Adds to the members of `ItemInfo`, which are read from the same JSON object.
    std::string url;
    // Reading does not sort: `p_infos` and `items` keep the order of the message, whatever the
    // indexes say.
    int32_t sort_index = 0;
};
BOOST_DESCRIBE_STRUCT(HallStoreSpecialItem, (ItemInfo), (url, sort_index))

struct HallStoreGetProductInfoResult {
    std::string action;
    int32_t gameId = 0;
    int64_t userId = 0;
    std::vector<HallStoreSpecialItem> p_infos;
};
BOOST_DESCRIBE_STRUCT(HallStoreGetProductInfoResult, (), (action, gameId, userId, p_infos))

/// "game_get_product_info".
struct MsgHallStoreGetProductInfo : MJMsgBasePackage {
    HallStoreGetProductInfoResult result;
};
BOOST_DESCRIBE_STRUCT(MsgHallStoreGetProductInfo, (MJMsgBasePackage), (result))

struct HallStoreSpecialItemsResult {
    int64_t userId = 0;
    // 64 bits wide here and in `RecommendInfoResult`, but 32 in the other results, so code shared
    // between them should not assume one type.
    int64_t gameId = 0;
    std::string action;
    // Read independently of `items`: a list can be filled while this is 0, so test both.
    int32_t isDisplay = 0;
    std::vector<HallStoreSpecialItem> items;
};
BOOST_DESCRIBE_STRUCT(HallStoreSpecialItemsResult, (), (userId, gameId, action, isDisplay, items))

/// "game_hall_store_special_items".
struct MsgHallStoreSpecialItems : MJMsgBasePackage {
    HallStoreSpecialItemsResult result;
};
BOOST_DESCRIBE_STRUCT(MsgHallStoreSpecialItems, (MJMsgBasePackage), (result))

struct RecommendProductDataFixContent {
    // Used for a recommended product's `fix_content` and for the lamp's `rewards`, so a change
    // here affects both messages.
    std::string itemId;
    int64_t count = 0;
};
BOOST_DESCRIBE_STRUCT(RecommendProductDataFixContent, (), (itemId, count))

struct RecommendProductDataTasksParamsExtendInfo {
    // Lies deep in the message, at `productList[i].data.tasks[j].params.extendInfo`.
    int32_t yaoyaole_count = 0;
    int32_t extra_count = 0;
    int32_t extra_max_count = 0;
    int32_t extra_count_need_play = 0;
    int32_t next_need_play = 0;
    int32_t yaoyaole_type = 0;
};
BOOST_DESCRIBE_STRUCT(RecommendProductDataTasksParamsExtendInfo, (),
                      (yaoyaole_count, extra_count, extra_max_count, extra_count_need_play, next_need_play,
                       yaoyaole_type))

struct RecommendProductDataTasksParams {
    int32_t red_dot = 0;
    int32_t state = 0;
    bool pop = false;
    RecommendProductDataTasksParamsExtendInfo extendInfo;
};
BOOST_DESCRIBE_STRUCT(RecommendProductDataTasksParams, (), (red_dot, state, pop, extendInfo))

struct RecommendProductDataTasks {
    // Belongs to the single task; the message's own action is `RecommendInfoResult::action`.
    std::string action;
    RecommendProductDataTasksParams params;
};
BOOST_DESCRIBE_STRUCT(RecommendProductDataTasks, (), (action, params))

struct RecommendProductData {
    // Shares many member names with `RecShopItemBaseData` but does not derive from it, so a
    // purchase through `PayManager` needs a shop item filled from these values.
    std::string id;
    std::string name;
    std::string desc;
    std::string buy_type;
    std::string price_item_id;
    // Text, whereas `price` and `originalPrice` are numbers: convert "100" before comparing it
    // with 100.
    std::string price_diamond;
    std::string appInfo;
    int64_t count = 0;
    int32_t currentRound = 0;
    int32_t totalRound = 0;
    // `StoreAladdinLampInfo` has the same three overvalued numbers, but the two records share no
    // base, so common code has to take the values one by one.
    int32_t maxOvervalued = 0;
    int32_t originalPrice = 0;
    int32_t overvalued = 0;
    int32_t nextOvervalued = 0;
    int32_t price = 0;
    std::vector<RecommendProductDataFixContent> fix_content;
    std::vector<RecommendProductDataTasks> tasks;
};
BOOST_DESCRIBE_STRUCT(RecommendProductData, (),
                      (id, name, desc, buy_type, price_item_id, price_diamond, appInfo, count, currentRound, totalRound,
                       maxOvervalued, originalPrice, overvalued, nextOvervalued, price, fix_content, tasks))

struct RecommendProduct {
    // Stands beside `data.id`; the two are read separately and nothing here makes them equal.
    std::string id;
    RecommendProductData data;
};
BOOST_DESCRIBE_STRUCT(RecommendProduct, (), (id, data))

struct RecommendInfoResult {
    int64_t userId = 0;
    int64_t gameId = 0;
    std::string action;
    std::vector<RecommendProduct> productList;
};
BOOST_DESCRIBE_STRUCT(RecommendInfoResult, (), (userId, gameId, action, productList))

/// "game_store_recommend_info".
struct MsgRecommendInfo : MJMsgBasePackage {
    RecommendInfoResult result;
};
BOOST_DESCRIBE_STRUCT(MsgRecommendInfo, (MJMsgBasePackage), (result))

struct StoreGetFreeChipResult {
    std::string action;
    int32_t gameId = 0;
    int64_t userId = 0;
    // This and `code` are 0 in a fresh record as well, so 0 alone does not show that a reply was
    // read.
    int32_t state = 0;
    int32_t code = 0;
};
BOOST_DESCRIBE_STRUCT(StoreGetFreeChipResult, (), (action, gameId, userId, state, code))

/// "game_get_free_chip".
struct MsgStoreGetFreeChip : MJMsgBasePackage {
    StoreGetFreeChipResult result;
};
BOOST_DESCRIBE_STRUCT(MsgStoreGetFreeChip, (MJMsgBasePackage), (result))

struct StoreAladdinLampInfo {
    std::string action;
    int32_t gameId = 0;
    int64_t userId = 0;
    // The offer lies directly in the result, beside the action and ids, so one message carries one
    // gift and not a list.
    int32_t price = 0;
    int32_t originalPrice = 0;
    std::vector<RecommendProductDataFixContent> rewards;
    int32_t overvalued = 0;
    int32_t nextOvervalued = 0;
    int32_t maxOvervalued = 0;
    // Called `productId` because the JSON key differs from the `id` of a recommended product.
    std::string productId;
    std::string buy_type;
    std::string desc;
};
BOOST_DESCRIBE_STRUCT(StoreAladdinLampInfo, (),
                      (action, gameId, userId, price, originalPrice, rewards, overvalued, nextOvervalued, maxOvervalued,
                       productId, buy_type, desc))

/// "game_aladdin_lamp_gift_popup".
struct MsgStoreAladdinLamp : MJMsgBasePackage {
    StoreAladdinLampInfo result;
};
BOOST_DESCRIBE_STRUCT(MsgStoreAladdinLamp, (MJMsgBasePackage), (result))

}  // namespace Halmora
