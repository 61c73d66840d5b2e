/*
 * Loads the in-game shop, the products sold for money and the pocket shop, and looks up their
 * entries. Shop and pocket entries are keyed by number, products by text. `GetInnerId` is the
 * exception among the getters: it searches the shop by condition instead of by key.
 */
#include "fishing/config/shop.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

// The `shop_type` that `GetInnerId` looks at; entries of other types are passed over, whatever
// amount they give.
constexpr int32_t kCouponShop = 4;

}  // namespace

void Config::LoadStoreConfig() {
    Load("ct_shop", Map(storeConfigs), [](const Row& row) {
        return ConfigShop{
            .goods_id = row.Key(),
            .shop_type = row["shop_type"],
            .goods_icon = row["goods_icon"],
            .price = row["price"],
            .goods_type = row["goods_type"],
            .number = row["number"],
        };
    });
}

void Config::LoadProducts() {
    Load("ct_store", Map(products), [](const Row& row) {
        return ProductConf{
            .id = row.Key(),
            .displayName = row["displayName"],
            .price = row["price"],
            .prodType = row["prodType"],
        };
    });
}

void Config::LoadMoneyTree() {
    Load("ct_pocket_shop", Map(moneyTree), [](const Row& row) {
        return MoneyTree{
            .position_id = row.Key(),
            .item_id = row["item_id"],
            .number = row["number"],
            .work_integral = row["work_integral"],
        };
    });
}

std::shared_ptr<Config::ConfigShop> Config::GetStoreConfig(int32_t goodsId) {
    return Lookup(Store().storeConfigs, goodsId);
}

std::shared_ptr<Config::ProductConf> Config::GetProduct(std::string_view productId) {
    return Lookup(Store().products, productId);
}

std::shared_ptr<Config::MoneyTree> Config::GetMoneyTree(int32_t id) { return Lookup(Store().moneyTree, id); }

// Takes the first entry that gives at least `coupon`, not the closest. With coupon entries of 50,
// 100 and 500 in that order, 80 finds the 100; were 500 listed first, it would find that.
int32_t Config::GetInnerId(int64_t coupon) {
    const auto enough = [coupon](const ConfigShop& entry) {
        return entry.shop_type == kCouponShop && entry.number >= coupon;
    };
    return FieldOr(FirstWhere(Store().storeConfigs, enough), &ConfigShop::goods_id);
}

}  // namespace Fish
