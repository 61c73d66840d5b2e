#pragma once

#include "platform/json/record.h"

namespace Halmora {

struct RecShopItemBaseData;

/// Items are shared: a purchase changes a shelf's product in place, and a dialog may hold it after the shelf has gone.
using ShopItem = std::shared_ptr<RecShopItemBaseData>;

/// Something that can be bought. A purchase goes through the getters and setters, so a feature can derive its own.
struct RecShopItemBaseData {
    using OptionalText = std::optional<std::string>;

    virtual ~RecShopItemBaseData() = default;

    virtual std::string GetId() const { return id; }
    virtual std::string GetBuyType() const { return buy_type; }
    virtual std::string GetName() const { return name; }
    virtual std::string GetPrice() const { return price; }
    virtual std::string GetPriceDiamond() const { return price_diamond; }
    virtual std::string GetPriceItemId() const { return price_item_id; }
    virtual OptionalText GetAppInfo() const { return appInfo; }
    /// Turns a count of 0 into 1.
    virtual int64_t GetCount() { return count == 0 ? count = 1 : count; }
    virtual OptionalText GetExParams() const { return ex_params_str; }
    virtual ShopItem GetPreItemData() const { return preItemData; }

    virtual void SetPriceItemId(std::string value) { price_item_id = std::move(value); }
    virtual void SetAppInfo(OptionalText value) { appInfo = std::move(value); }
    virtual void SetCount(int64_t value) { count = value; }
    virtual void SetPreItemData(ShopItem value) { preItemData = std::move(value); }

    std::string id;
    std::string name;
    std::string price;  ///< In yuan for a charge, in coins for an exchange of coins.
    std::string desc;
    std::string buy_type;       ///< "charge", "direct", "exchange" or "consume".
    std::string price_item_id;  ///< "user:chip", "user:conch" or "user:diamond".
    std::string price_diamond;  ///< In vouchers or diamonds. Of a voucher pack, how many it delivers.
    OptionalText appInfo;       ///< "key:value|key:value", which travels with the purchase.
    int64_t count = 0;
    OptionalText ex_params_str;
    ShopItem preItemData;  ///< What the server buys by itself after this one. The purchase sets it; no reply does.
};
BOOST_DESCRIBE_STRUCT(RecShopItemBaseData, (),
                      (id, name, price, desc, buy_type, price_item_id, price_diamond, appInfo, count, ex_params_str))

}  // namespace Halmora
