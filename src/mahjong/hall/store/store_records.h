/*
 * Holds the plain records for the store: the request to buy, the store's configuration and the
 * notice of a delivery. The configuration nests from StoreData through its tabs to the items, each
 * of which extends the common shop item with what the store displays. Each record is paired with a
 * description that lists its members for reflection, so a new field has to be added in both
 * places.
 */
#pragma once

#include "mahjong/hall/messages/mj_msg_body.h"
#include "mahjong/hall/messages/send_data.h"
#include "mahjong/hall/store/rec_shop_item_base_data.h"

namespace Halmora {

struct SendStoreBuyData : BaseSendData {
    // The action and trunk keep their defaults in PayManager::SendMsgToExchange, which fills in
    // the rest.
    std::string action = "buy";
    std::string prodId;
    int64_t count = 0;
    std::string trunk = "mall";
    // Optional, so that an item without app info stays distinct from one whose app info is empty.
    std::optional<std::string> appInfo;
    std::optional<std::string> ex_params;
};
BOOST_DESCRIBE_STRUCT(SendStoreBuyData, (BaseSendData), (action, prodId, count, trunk, appInfo, ex_params))

struct ClientParamsParams {
    int32_t state = 0;
    int32_t curTimes = 0;
    int32_t red_dot = 0;
};
BOOST_DESCRIBE_STRUCT(ClientParamsParams, (), (state, curTimes, red_dot))

struct ShowEffects {
    std::string desc;
    int32_t nodeId = 0;
};
BOOST_DESCRIBE_STRUCT(ShowEffects, (), (desc, nodeId))

struct ClientParams {
    std::string p_type;
    std::string subStore;
    std::string action;
    std::string asset_integrate;
    int32_t dialogType = 0;
    ClientParamsParams params;
    std::vector<ShowEffects> show_effects;
};
BOOST_DESCRIBE_STRUCT(ClientParams, (), (p_type, subStore, action, asset_integrate, dialogType, params, show_effects))

struct FixContent {
    std::string desc;
    std::string pic;
    std::string name;
    bool isHave = false;
};
BOOST_DESCRIBE_STRUCT(FixContent, (), (desc, pic, name, isHave))

struct ItemInfoContent {
    std::string desc;
    // The three lists share one entry type and are independent of each other; any of them may be
    // empty.
    std::vector<FixContent> items_infos;
    std::vector<FixContent> fix_content;
    std::vector<FixContent> random_content;
};
BOOST_DESCRIBE_STRUCT(ItemInfoContent, (), (desc, items_infos, fix_content, random_content))

/// An item as the store shows it.
struct ItemInfo : RecShopItemBaseData {
    std::string itemtype;
    std::string nameurl;
    std::vector<std::string> discount;
    std::string pic_mj;
    std::string tag;
    std::string tagDesc;
    std::string content_desc;
    ClientParams clientParams;
    std::string addition;
    int32_t limitBuyCount = 0;
    std::string cycle;
    int32_t curBuyCount = 0;
    ItemInfoContent content;
    int64_t endTs = 0;
};
// Naming the base brings in its described members, such as id and price. The following item of a
// purchase is not among those, so it is not part of the description.
BOOST_DESCRIBE_STRUCT(ItemInfo, (RecShopItemBaseData),
                      (itemtype, nameurl, discount, pic_mj, tag, tagDesc, content_desc, clientParams, addition,
                       limitBuyCount, cycle, curBuyCount, content, endTs))

struct Ch_items : ItemInfo {
    int64_t expires = 0;
    std::string type;
};
BOOST_DESCRIBE_STRUCT(Ch_items, (ItemInfo), (expires, type))

struct SubStoreInfo {
    std::string name;
    std::string subStore;
    std::string iconType;
    // Items are held by value, unlike the packs of a shelf. PayManager takes a shared pointer, so
    // an item has to be put into one before it can be bought, and a Ch_items stored here would be
    // cut down to its ItemInfo part.
    std::vector<ItemInfo> items;
};
BOOST_DESCRIBE_STRUCT(SubStoreInfo, (), (name, subStore, iconType, items))

struct StoreData {
    std::string action;
    int32_t vipLevel = 0;
    double vipChipMulti = 0;
    std::vector<SubStoreInfo> tabs;
};
BOOST_DESCRIBE_STRUCT(StoreData, (), (action, vipLevel, vipChipMulti, tabs))

/// "store_config_update".
struct MsgStoreInfoPackage : MJMsgBasePackage {
    StoreData result;
};
BOOST_DESCRIBE_STRUCT(MsgStoreInfoPackage, (MJMsgBasePackage), (result))

struct ProdDelivery {
    int64_t userId = 0;
    int32_t gameId = 0;
    std::string prodId;
    std::string orderId;
    std::string prodName;
    std::string pic;
    int64_t raffle = 0;
    // Kept as text, like the price of a shop item.
    std::string price;
    std::string buyType;
    std::string info;
    std::string tips;
    std::string content;
};
BOOST_DESCRIBE_STRUCT(ProdDelivery, (),
                      (userId, gameId, prodId, orderId, prodName, pic, raffle, price, buyType, info, tips, content))

/// "prod_delivery".
struct MsgProdDelivery : MJMsgBasePackage {
    ProdDelivery result;
};
BOOST_DESCRIBE_STRUCT(MsgProdDelivery, (MJMsgBasePackage), (result))

struct MsgBaseRewardInfo {
    std::string itemId;
    int64_t count = 0;
    std::string name;
    std::string purl;
};
BOOST_DESCRIBE_STRUCT(MsgBaseRewardInfo, (), (itemId, count, name, purl))

}  // namespace Halmora
