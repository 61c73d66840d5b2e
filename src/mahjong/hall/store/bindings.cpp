/*
 * Opens the store to the scripts: the shop item with its fields, the purchase call, two shelf
 * queries and an example component. A static `Bindings` object receives the describing function at
 * start-up.
 */
#include "framework/core/describe_singleton.h"
#include "mahjong/hall/store/pay_examples.h"
#include "mahjong/hall/store/shelf_product_manager.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

void DescribeStore() {
    using Item = RecShopItemBaseData;
    // Has a constructor, so a script can create an item and fill its fields before buying it.
    Describe<Item>("RecShopItemBaseData")
        .Constructor<>()
        .Field("id", &Item::id)
        .Field("name", &Item::name)
        .Field("price", &Item::price)
        .Field("desc", &Item::desc)
        .Field("buy_type", &Item::buy_type)
        .Field("price_item_id", &Item::price_item_id)
        .Field("price_diamond", &Item::price_diamond)
        .Field("appInfo", &Item::appInfo)
        .Field("count", &Item::count)
        .Field("ex_params_str", &Item::ex_params_str);

    // `ChargeOrExchange` can also take objects that replace steps of a purchase. The lambda offers
    // scripts the form with the item alone.
    DescribeSingleton<PayManager>("PayManager").Method("ChargeOrExchange", [](PayManager& self, const ShopItem& item) {
        self.ChargeOrExchange(item);
    });
    DescribeSingleton<ShelfProductManager>("ShelfProductManager")
        .Method("GetConchShelvesProductData", &ShelfProductManager::GetConchShelvesProductData)
        .Method("GetCoinShelvesProductData", &ShelfProductManager::GetCoinShelvesProductData);
    Describe<OneExtendedPayManagerByInterfaceExample, Component>("OneExtendedPayManagerByInterfaceExample");
}

const Bindings kBindings(DescribeStore);

}  // namespace

}  // namespace Halmora
