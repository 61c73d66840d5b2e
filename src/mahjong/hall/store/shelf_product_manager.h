#pragma once

#include "framework/core/singleton.h"
#include "mahjong/hall/store/shelf_records.h"

namespace Halmora {

/// The two shelves from which a shortfall is made up: voucher packs for money, and coin packs for vouchers.
class ShelfProductManager : public VelKit::Singleton<ShelfProductManager> {
public:
    void Init();

    /// These ask the server for a shelf. The first is the one for a login, and asks for the vouchers.
    void GetShelvesProductData() { GetConchShelvesProductData(); }
    void GetConchShelvesProductData();
    void GetCoinShelvesProductData();
    void OnMsgHandler(const MJMsgBody& body);

    /// These find the first pack that lifts the player's balance to `need`, and throw when it is there already. When
    /// no pack does, the first gives the last pack and the second none. False: the shelf has only now been asked for.
    bool GetConchBestChoicePruduct(int64_t need, ShopItem& product);
    bool GetCoinBestChoicePruduct(int64_t need, ShopItem& product);

    std::optional<RecGetShelvesProductsData> ConchShelvesProductData;
    std::optional<RecGetShelvesProductsData> CoinShelvesProductData;
};

}  // namespace Halmora
