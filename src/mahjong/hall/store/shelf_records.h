/*
 * Describes the request for one shelf and the reply that brings its products, where the name in
 * the result tells which shelf it is.
 */
#pragma once

#include "mahjong/hall/messages/mj_msg_body.h"
#include "mahjong/hall/messages/send_data.h"
#include "mahjong/hall/store/rec_shop_item_base_data.h"

namespace Halmora {

struct SendGetShelvesProductsData : BaseSendData {
    std::string action = "get_shelves_products";
    std::string name;
};
BOOST_DESCRIBE_STRUCT(SendGetShelvesProductsData, (BaseSendData), (action, name))

struct RecGetShelvesProductsDataResultProduct : RecShopItemBaseData {
    std::string content_desc;  ///< How many coins a coin pack delivers.
};
BOOST_DESCRIBE_STRUCT(RecGetShelvesProductsDataResultProduct, (RecShopItemBaseData), (content_desc))

struct RecGetShelvesProductsDataResult {
    std::string action;
    int32_t gameId = 0;
    int32_t userId = 0;
    std::string name;
    // Held by shared pointer, so a pack handed out as a ShopItem is this same object: what a
    // purchase sets on it shows on the shelf, and it outlives a replaced shelf.
    std::vector<std::shared_ptr<RecGetShelvesProductsDataResultProduct>> products;
};
BOOST_DESCRIBE_STRUCT(RecGetShelvesProductsDataResult, (), (action, gameId, userId, name, products))

/// "game_get_shelves_products".
struct RecGetShelvesProductsData : MJMsgBasePackage {
    RecGetShelvesProductsDataResult result;
};
BOOST_DESCRIBE_STRUCT(RecGetShelvesProductsData, (MJMsgBasePackage), (result))

}  // namespace Halmora
