/*
 * Keeps the latest voucher and coin shelves the server sent and picks from them the pack that
 * makes up a shortfall. A shelf is requested by name, arrives later through OnMsgHandler and stays
 * until the next reply for that name replaces it. A search on a shelf that has not arrived sends
 * the request and gives up, so the caller has to try again. Init must run before the replies can
 * reach this class.
 */
#include "mahjong/hall/store/shelf_product_manager.h"

#include "framework/core/logging.h"
#include "mahjong/hall/messages/messages.h"
#include "mahjong/hall/messages/net_work_wrapper.h"
#include "mahjong/hall/player/mj_user_manager.h"
#include "mahjong/hall/util/mj_glod_utils.h"
#include "platform/core/text.h"

namespace Halmora {

using namespace Platform;

namespace {

using Product = RecGetShelvesProductsDataResultProduct;

// These names both go out in the request and sort the reply, so the two uses must agree.
constexpr char kConchShelf[] = "basis_conch";
constexpr char kCoinShelf[] = "coin";

void RequestShelf(const char* name) {
    SendData<SendGetShelvesProductsData> request(Messages::CMD_GAME);
    request.params.name = name;
    request.Send();
}

/// The currency is named as the error names it.
std::string Shortfall(int64_t need, const std::string& balance, std::string_view currency) {
    // PayManager asks only after it has found the balance too low, so meeting the need here means
    // a wrong call. With a need of 600 and a balance of 450, the result is "150".
    if (MJGlodUtils::Compare(ToText(need), balance) <= 0) {
        throw ArgumentError(
            "ShelfProductManager Get{0}BestChoicePruduct player do not need to buy any {1}, "
            "cause totalNeeded{0}: {2} curPlayer{0}Num:{3}",
            currency, ToLower(currency), need, balance);
    }
    return MJGlodUtils::Sub(ToText(need), balance);
}

ShopItem FirstToCover(const RecGetShelvesProductsData& shelf, std::string Product::*amount,
                      const std::string& shortfall) {
    // Shelf order decides, not the closest fit: for a shortfall of 150, packs of 100, 500 and 200
    // give the 500. Empty entries are passed over.
    for (const auto& product : shelf.result.products) {
        if (product && MJGlodUtils::Compare((*product).*amount, shortfall) >= 0) return product;
    }
    return nullptr;
}

}  // namespace

void ShelfProductManager::Init() {
    NetWorkWrapper::Instance()->RegisterMsg(Messages::game_get_shelves_products, this,
                                            &ShelfProductManager::OnMsgHandler);
}

void ShelfProductManager::GetConchShelvesProductData() { RequestShelf(kConchShelf); }

void ShelfProductManager::GetCoinShelvesProductData() { RequestShelf(kCoinShelf); }

void ShelfProductManager::OnMsgHandler(const MJMsgBody& body) {
    const auto shelf = body.to<RecGetShelvesProductsData>();
    const std::string& name = shelf.result.name;
    // An unknown name throws before either shelf is touched.
    if (name != kConchShelf && name != kCoinShelf) {
        throw ArgumentError(
            "ShelfProductManager OnMsgHandler action:get_shelves_products get unexpected result.name: {}", name);
    }
    (name == kConchShelf ? ConchShelvesProductData : CoinShelvesProductData) = shelf;
    VelKit::VAZizev::Log("ShelfProductManager get action:get_shelves_products name:{0} data", name);
}

bool ShelfProductManager::GetConchBestChoicePruduct(int64_t need, ShopItem& product) {
    // Cleared first, so a false result or an exception leaves no earlier product with the caller.
    product = nullptr;
    if (!ConchShelvesProductData) {
        GetConchShelvesProductData();
        return false;
    }
    const std::string shortfall = Shortfall(need, MJUserManager::Instance()->Player().conch, "Conch");
    product = FirstToCover(*ConchShelvesProductData, &Product::price_diamond, shortfall);
    // With a shortfall of 900 and packs of 100 and 500, none covers it and the 500 is offered.
    if (const auto& packs = ConchShelvesProductData->result.products; !product && !packs.empty())
        product = packs.back();
    return true;
}

bool ShelfProductManager::GetCoinBestChoicePruduct(int64_t need, ShopItem& product) {
    product = nullptr;
    if (!CoinShelvesProductData) {
        GetCoinShelvesProductData();
        return false;
    }
    const std::string shortfall = Shortfall(need, MJUserManager::Instance()->Player().chip, "Coin");
    // The coins delivered are in content_desc; price_diamond is what the pack costs in vouchers. A
    // null product with a true result tells the caller that the shelf is there but no pack is
    // large enough.
    product = FirstToCover(*CoinShelvesProductData, &Product::content_desc, shortfall);
    return true;
}

}  // namespace Halmora
