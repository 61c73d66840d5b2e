/*
 * Follows a shop item from PayManager to what leaves the client: a store_buy call when the balance
 * suffices, a host payment or an offer dialog when it falls short. The fixture records store_buy
 * calls on the server side and reads payments from the host's command list. Prices are chosen
 * against the fixture's fixed balances, so changing those balances breaks the arithmetic in the
 * tests. The shelves must have arrived before a shortfall can be matched to a product.
 */
#include "mahjong/hall/player/mj_user_manager.h"
#include "mahjong/hall/sample_hall.h"
#include "mahjong/hall/store/pay_manager.h"
#include "mahjong/hall/store/shelf_product_manager.h"

namespace Halmora {
namespace {

using namespace Platform;
using namespace Testing;

/// A player with 88,000 coins, 60 vouchers and 120 diamonds, whose voucher shelf has arrived.
class Purchases : public SampleHall {
protected:
    Purchases() {
        MJUserManager::Instance()->Init();
        shelves->Init();
        {
            // NextBuy takes the same lock before it reads buys, which this handler fills.
            const auto lock = server.Lock();
            server.hall.On("store_buy", [this](DevServer::HallCall& call) { buys.push_back(call.params); });
        }
        Host::Set("payment", "cancel");
        EXPECT_TRUE(LogInAsGuest());
        EXPECT_TRUE(RunUntil([&] { return shelves->ConchShelvesProductData.has_value(); }));
    }

    // Inserting keeps keys that are already there, so entries in `more` win over these defaults.
    // With {"buy_type", "gift"} passed in, the item stays a gift.
    static ShopItem Exchange(const char* currency, const char* price, JsonObject more = {}) {
        more.insert({{"id", "x"},
                     {"buy_type", "exchange"},
                     {"price_item_id", currency},
                     {"price", price},
                     {"price_diamond", price}});
        return FromJson<ShopItem>(more);
    }

    Json NextBuy() {
        EXPECT_TRUE(RunUntil([&] {
            const auto lock = server.Lock();
            return !buys.empty();
        }));
        const auto lock = server.Lock();
        EXPECT_EQ(buys.size(), 1u);
        // Emptying the list makes a later call wait for a new purchase instead of returning this
        // one again.
        return std::exchange(buys, {}).at(0);
    }

    /// The product and the app info of the payment that the item leads to.
    std::string PaymentFor(const ShopItem& item) {
        // Counting first gives the index of the payment that this call causes, even after earlier
        // payments in the same test.
        const size_t before = Commands("pay").size();
        pay->ChargeOrExchange(item);
        EXPECT_TRUE(RunUntil([&] { return Commands("pay").size() > before; }));
        const Json payment = Commands("pay").at(before);
        return TextForm(Member(payment, "proId")) + " " + TextForm(Member(payment, "appInfo"));
    }

    std::vector<Json> buys;
    Ref<PayManager> pay = PayManager::Instance();
    Ref<ShelfProductManager> shelves = ShelfProductManager::Instance();
};

TEST_F(Purchases, AnAffordableExchangeIsSentAtOnceAndABadItemNever) {
    EXPECT_THROW(pay->ChargeOrExchange(nullptr), NullError);
    EXPECT_THROW(pay->ChargeOrExchange(Exchange("user:chip", "1", {{"buy_type", "gift"}})), ArgumentError);
    EXPECT_THROW(pay->ChargeOrExchange(Exchange("user:bean", "1")), ArgumentError);
    EXPECT_THROW(pay->ChargeOrExchange(Exchange("user:chip", "1.5")), FormatError);
    // 4611686018427387904 is 2^62, and four of them make 2^64. Wrapped to 64 bits the total would
    // be 0 and look affordable.
    EXPECT_THROW(pay->ChargeOrExchange(Exchange("user:chip", "4611686018427387904", {{"count", 4}})), OverflowError);
    pay->ChargeOrExchange(Exchange("user:chip", "1", {{"buy_type", "consume"}}));
    // Two at 61 cost 122, more than the 120 diamonds held.
    EXPECT_FALSE(pay->IsVirtualCurrencyEnoughForExchange(Exchange("user:diamond", "61", {{"count", 2}})));

    // The price equals the voucher balance, so an exact match counts as enough. The empty appInfo
    // is sent as given, while the empty ex_params_str becomes null. NextBuy also confirms that
    // none of the items above sent a purchase.
    pay->ChargeOrExchange(Exchange("user:conch", "60", {{"appInfo", ""}, {"ex_params_str", ""}}));
    const Json buy = NextBuy();
    EXPECT_EQ(Member(buy, "count"), 1);
    EXPECT_EQ(Member(buy, "appInfo"), "");
    EXPECT_EQ(Member(buy, "ex_params"), nullptr);
}

TEST_F(Purchases, AVoucherShortfallChargesTheFirstPackThatCoversItOrElseTheLast) {
    // The cost is 240 and 60 are held, so exactly 180 are missing. Without an appInfo of its own
    // the item gets one built from id and count.
    EXPECT_EQ(PaymentFor(Exchange("user:conch", "120", {{"count", 2}})), "conch_180 prodId:x|count:2");
    // Here 181 are missing, one more than the 180 pack covers, so the 300 pack is chosen.
    EXPECT_EQ(PaymentFor(Exchange("user:conch", "241", {{"appInfo", "own"}, {"ex_params_str", "a:b"}})),
              "conch_300 own|a:b");
    EXPECT_EQ(PaymentFor(Exchange("user:conch", "99999", {{"appInfo", ""}, {"ex_params_str", ""}})), "conch_3280 |");

    ShopItem pack;
    EXPECT_THROW(shelves->GetConchBestChoicePruduct(60, pack), ArgumentError);
}

TEST_F(Purchases, ACoinShortfallFetchesItsShelfAndItsOfferOutlivesThatShelf) {
    const ShopItem fee = Exchange("user:chip", "100000", {{"id", ""}, {"name", "门票"}, {"appInfo", "playMode:a"}});
    // 12,000 coins are missing and the coin shelf is not loaded, so this call logs an error and
    // sets off the fetch awaited below.
    pay->ChargeOrExchange(fee);
    EXPECT_THAT(logged.Errors(), testing::Contains(testing::HasSubstr("coinProduct can not got")));
    ASSERT_TRUE(RunUntil([&] { return shelves->CoinShelvesProductData.has_value(); }));

    pay->ChargeOrExchange(fee);
    const Window offer = Await("TipDialogForScript");
    // The shelf is emptied while the offer is open. The click must still buy coin_60, so the offer
    // cannot look its product up again.
    Receive("game", R"({"action": "get_shelves_products", "name": "coin", "products": []})");
    Click(offer->Item("ui_btn_2"));
    const Json buy = NextBuy();
    EXPECT_EQ(Member(buy, "prodId"), "coin_60");
    EXPECT_EQ(Member(buy, "appInfo"), "playMode:a");
}

TEST_F(Purchases, AStrategyHoldsUntilTheNextPurchase) {
    struct Counter : Object, IDiamondNotEnough {
        void DiamondNotEnoughFuncImpl(const ShopItem&) override { ++calls; }
        int calls = 0;
    };
    const auto counter = Make<Counter>();
    const ShopItem jewel = Exchange("user:diamond", "121");
    pay->ChargeOrExchange(jewel, {}, {}, {}, counter.Get());
    // Exchange takes no strategy and uses the one held from the call before. The next
    // ChargeOrExchange passes none and thereby clears it, which leaves the count at 2.
    pay->Exchange(jewel);
    pay->ChargeOrExchange(jewel);
    EXPECT_EQ(counter->calls, 2);
}

}  // namespace
}  // namespace Halmora
