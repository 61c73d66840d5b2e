/*
 * Takes a purchase from ChargeOrExchange through its buy type to Charge, which places a payment
 * order with SDKManager, or to Exchange, which weighs the cost against the player's balance and
 * sends a CMD_STORE request. When the balance is short, the handler for that currency takes over:
 * a lack of coins leads to a coin pack paid in vouchers, a lack of vouchers to a voucher pack paid
 * in money, so one coin purchase can pass through both. The strategies stored at the start are
 * read further down this chain.
 */
#include "mahjong/hall/store/pay_manager.h"

#include "framework/core/logging.h"
#include "framework/ui/ui_manager.h"
#include "mahjong/hall/core/common_tools.h"
#include "mahjong/hall/messages/messages.h"
#include "mahjong/hall/player/mj_user_manager.h"
#include "mahjong/hall/store/shelf_product_manager.h"
#include "mahjong/hall/todo/todo_task_wrapper.h"
#include "mahjong/hall/util/mj_glod_utils.h"
#include "mahjong/hall/widgets/tip_dialog.h"
#include "net/native/sdk_manager.h"
#include "platform/core/text.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

enum class Currency { Chip, Conch, Diamond };

/// None for an id that names no currency. Throws, in the name of the operation, when the item has no id at all.
std::optional<Currency> CurrencyOf(const ShopItem& item, std::string_view operation) {
    const std::string id = item->GetPriceItemId();
    if (id.empty()) throw ArgumentError("PayManager {} priceItemId is null or empty", operation);
    // A substring decides and the first match wins, so "user:chip" gives Chip.
    if (Contains(id, "chip")) return Currency::Chip;
    if (Contains(id, "conch")) return Currency::Conch;
    if (Contains(id, "diamond")) return Currency::Diamond;
    return {};
}

[[noreturn]] void ThrowUnknownCurrency(const ShopItem& item, std::string_view operation) {
    throw ArgumentError("PayManager {} priceItemId value is unexpected value: {}", operation, item->GetPriceItemId());
}

int64_t Cost(const ShopItem& item, Currency currency) {
    // Coins are priced in GetPrice, vouchers and diamonds in GetPriceDiamond. A coin item with
    // price "300" and count 2 costs 600.
    const auto price = Parse<int64_t>(currency == Currency::Chip ? item->GetPrice() : item->GetPriceDiamond());
    int64_t cost = 0;
    // A product beyond 64 bits throws here; wrapped round, it could look like a cost that the
    // player can afford.
    if (__builtin_mul_overflow(item->GetCount(), price, &cost)) {
        throw OverflowError("The cost of {} at {} each does not fit in 64 bits", item->GetCount(), price);
    }
    VAZizev::Log("PayManager price:{0} count:{1} need:{2}", price, item->GetCount(), cost);
    return cost;
}

std::string Balance(Currency currency) {
    const Udata& player = MJUserManager::Instance()->Player();
    return currency == Currency::Chip ? player.chip : currency == Currency::Conch ? player.conch : player.diamond;
}

/// The app info that has the server buy the item after a pack.
std::string OrderOf(const ShopItem& item) { return fmt::format("prodId:{}|count:{}", item->GetId(), item->GetCount()); }

void Confirm(std::string question, Callback confirmed) {
    // Cancel carries no callback, so the purchase simply stops there.
    TipDialogForScript::Open({std::move(question), {{"取消"}, {"确定", std::move(confirmed)}}});
}

void OfferCoinStore() {
    VAZizev::Log("PayManager ChipNotEnoughFuncImpl need coin too much, buy it by yourself in store!");
    Confirm("您的金币不足，是否前往购买？", [] {
        TodoTaskManager::RunOneTask(TodoTaskWrapper::TodoRepSceneShop, JsonObject{{"subStore", "coin"}});
    });
}

}  // namespace

void PayManager::ChargeOrExchange(const ShopItem& item, PayStrategy<IPayable> pay,
                                  PayStrategy<IConchNotEnough> conchNotEnough,
                                  PayStrategy<IChipNotEnough> chipNotEnough,
                                  PayStrategy<IDiamondNotEnough> diamondNotEnough) {
    Require(item, "The item to buy");
    // A strategy left out is stored as empty and so clears the one from the purchase before. The
    // dialogs' callbacks lead to Charge and SendMsgToExchange, which read no strategy, so
    // replacing these does not redirect a dialog that is still open.
    payImpl = pay;
    conchNotEnoughImpl = conchNotEnough;
    chipNotEnoughImpl = chipNotEnough;
    diamondNotEnoughImpl = diamondNotEnough;
    payImpl.Or(*this).ChargeOrExchangeImpl(item);
}

void PayManager::ChargeOrExchangeImpl(const ShopItem& item) {
    const std::string buyType = item->GetBuyType();
    if (buyType.empty()) throw ArgumentError("PayManager ChargeOrExchangeImpl buyType is null or empty!");

    if (buyType == "charge" || buyType == "direct") {
        // The payment bridge closes it, however the payment ends.
        UIManager::OpenUIAsyn("NetLoadingPay", {}, 1);
        Charge(item);
    } else if (buyType == "exchange") {
        Exchange(item);
    } else if (buyType == "consume") {
        // A consume item passes without an error, but nothing is opened or sent for it.
        VAZizev::Log("PayManager Consume");
    } else {
        throw ArgumentError("PayManager ChargeOrExchangeImpl get unexpected buyType: {}", buyType);
    }
}

void PayManager::Charge(const ShopItem& item) {
    const std::string appInfo = item->GetAppInfo().value_or("");
    VAZizev::Log("PayManager Charge name:{0} price:{1} appInfo:{2}", item->GetName(), item->GetPrice(), appInfo);
    SDKManager::Instance()->Buy(item->GetPrice(), "1", item->GetId(), item->GetName(), appInfo);
}

void PayManager::Exchange(const ShopItem& item) {
    if (!IsVirtualCurrencyEnoughForExchange(item)) {
        VAZizev::Log("PayManager Exchange virtual currency is not enough!");
        return VirtualCurrencyNotEnoughForExchange(item);
    }
    const ShopItem wanted = item->GetPreItemData();
    // The question is for a pack that stands in for another item, as ChipNotEnoughFuncImpl
    // prepares it. Without app info, a following item or a name to show for that item, the
    // exchange goes out unasked.
    if (!item->GetAppInfo() || !wanted || wanted->GetName().empty()) return SendMsgToExchange(item);

    Confirm(fmt::format("您的金币不足，是否花费【{}点券】兑换【{}】？兑换成功后将为您自动购买【{}】x{}",
                        item->GetPrice(), item->GetName(), wanted->GetName(), wanted->GetCount()),
            [self = Ref(this), item] { self->SendMsgToExchange(item); });
}

bool PayManager::IsVirtualCurrencyEnoughForExchange(const ShopItem& item) {
    const auto currency = CurrencyOf(item, "IsVirtualCurrencyEnoughForExchange");
    if (!currency) ThrowUnknownCurrency(item, "IsVirtualCurrencyEnoughForExchange");

    const int64_t need = Cost(item, *currency);
    VAZizev::Log("PayManager balance:{0}", Balance(*currency));
    // A balance equal to the need is enough: 600 against 600 passes, 599 does not.
    return MJGlodUtils::Compare(Balance(*currency), ToText(need)) >= 0;
}

void PayManager::SendMsgToExchange(const ShopItem& item) {
    SendData<SendStoreBuyData> request(Messages::CMD_STORE);
    request.params.prodId = item->GetId();
    request.params.count = item->GetCount();
    request.params.appInfo = item->GetAppInfo();
    // App info is copied as it stands, present or not, while empty extra parameters leave
    // ex_params unset.
    if (!IsNullOrEmpty(item->GetExParams())) request.params.ex_params = item->GetExParams();
    request.Send();
}

void PayManager::VirtualCurrencyNotEnoughForExchange(const ShopItem& item) {
    const auto currency = CurrencyOf(item, "VirtualCurrencyNotEnoughForExchange");
    if (!currency) ThrowUnknownCurrency(item, "VirtualCurrencyEnoughForExchange");

    // A new currency needs a case here and a branch in CurrencyOf. Cost and Balance would not
    // complain about it: they fall through to the diamond price and the diamond balance.
    switch (*currency) {
        case Currency::Chip: return chipNotEnoughImpl.Or(*this).ChipNotEnoughFuncImpl(item);
        case Currency::Conch: return conchNotEnoughImpl.Or(*this).ConchNotEnoughFuncImpl(item);
        case Currency::Diamond: return diamondNotEnoughImpl.Or(*this).DiamondNotEnoughFuncImpl(item);
    }
}

void PayManager::ConchNotEnoughFuncImpl(const ShopItem& item) {
    ShopItem pack;
    // The result can go unread, because pack stays null both when the shelf has only just been
    // requested and when it has nothing to offer. In the first case a later try can find the shelf
    // filled.
    ShelfProductManager::Instance()->GetConchBestChoicePruduct(Cost(item, Currency::Conch), pack);
    if (!pack) return VAZizev::LogError("PayManager ConchNotEnoughFuncImpl conchProduct can not got");

    // App info that the item already carries wins over a fresh order. An item "a1" with count 2
    // and none of its own gives "prodId:a1|count:2", and extra parameters "k:v" make that
    // "prodId:a1|count:2|k:v".
    std::string appInfo = item->GetAppInfo().value_or(OrderOf(item));
    if (const auto extra = item->GetExParams()) appInfo += "|" + *extra;
    pack->SetAppInfo(appInfo);
    // The question below could not say what will be bought, so a nameless item goes straight to
    // payment.
    if (item->GetName().empty()) return Charge(pack);

    Confirm(fmt::format("您的点券不足，是否花费【￥{}】充值【{}点券】？充值成功后将为您自动购买【{}】x{}",
                        pack->GetPrice(), pack->GetPriceDiamond(), item->GetName(), item->GetCount()),
            [self = Ref(this), pack] { self->Charge(pack); });
}

void PayManager::ChipNotEnoughFuncImpl(const ShopItem& item) {
    ShopItem pack;
    if (!ShelfProductManager::Instance()->GetCoinBestChoicePruduct(Cost(item, Currency::Chip), pack)) {
        return VAZizev::LogError("PayManager ChipNotEnoughFuncImpl coinProduct can not got");
    }
    // The shelf is loaded but no single pack covers the shortfall, so the player is sent to the
    // store to choose.
    if (!pack) return OfferCoinStore();

    // Turns the shelf's own product into a voucher exchange: the currency makes Cost read its
    // voucher price, the count limits it to one pack, and the following item makes Exchange ask
    // first. The object is shared, so these fields are written anew for each purchase, and before
    // Exchange reads them.
    pack->SetPriceItemId("user:conch");
    pack->SetCount(1);
    // An item without an id cannot be ordered by one, so its own app info is passed on.
    pack->SetAppInfo(item->GetId().empty() ? item->GetAppInfo() : OrderOf(item));
    pack->SetPreItemData(item);
    // This skips the buy type and the payment strategy. If vouchers are short too, the voucher
    // handler takes over, and as the pack is priced in vouchers the chain does not return here.
    Exchange(pack);
}

void PayManager::DiamondNotEnoughFuncImpl(const ShopItem&) { CommonTools::ShowTips("钻石不足~"); }

}  // namespace Halmora
