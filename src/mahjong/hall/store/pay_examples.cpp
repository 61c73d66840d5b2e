/*
 * Shows two ways to change a purchase: a manager subclass whose steps log the item's name, and a
 * component that passes itself along with one purchase.
 */
#include "mahjong/hall/store/pay_examples.h"

#include "framework/core/logging.h"
#include "mahjong/hall/widgets/tip_dialog.h"

namespace Halmora {

namespace {

using ByInheritance = OneExtendedPayManagerByInheritanceExample;
using ByInterface = OneExtendedPayManagerByInterfaceExample;

void LogStep(std::string_view step, const ShopItem& item) { VelKit::VAZizev::Log("{0}: {1}", step, item->GetName()); }

}  // namespace

// Hides the inherited `Instance`, which would hand out the plain `PayManager` without these
// overrides.
Ref<ByInheritance> ByInheritance::Instance() { return VelKit::Singleton<ByInheritance>::Instance(); }

void ByInheritance::Charge(const ShopItem& item) { LogStep("Charge", item); }
void ByInheritance::SendMsgToExchange(const ShopItem& item) { LogStep("SendMsgToExchange", item); }
void ByInheritance::ConchNotEnoughFuncImpl(const ShopItem& item) { LogStep("ConchNotEnoughFuncImpl", item); }
void ByInheritance::ChipNotEnoughFuncImpl(const ShopItem& item) { LogStep("ChipNotEnoughFuncImpl", item); }
void ByInheritance::DiamondNotEnoughFuncImpl(const ShopItem& item) { LogStep("DiamondNotEnoughFuncImpl", item); }

void ByInterface::OnStart() {
    // Made as the derived type, so the virtual `GetPrice` returns the "90" of `item_price` and not
    // the "100" of `price`.
    const auto item = Platform::FromJson<std::shared_ptr<RecTestShopItemData>>(JsonObject{
        {"id", "123"},
        {"name", "金币"},
        {"price", "100"},
        {"desc", "这是描述"},
        {"buy_type", "exchange"},
        {"price_item_id", "user:conch"},
        {"price_diamond", "100"},
        {"item_price", "90"},
        {"count", 1},
    });
    PayManager::Instance()->ChargeOrExchange(item);
    // The component is passed twice because it implements two interfaces; the empty arguments
    // between them supply no replacement.
    PayManager::Instance()->ChargeOrExchange(item, this, {}, {}, this);
}

void ByInterface::ChargeOrExchangeImpl(const ShopItem& item) { LogStep("ChargeOrExchangeImpl", item); }

void ByInterface::DiamondNotEnoughFuncImpl(const ShopItem&) {
    // The buttons get labels and no action of their own.
    TipDialogForScript::Open({"钻石不足~", {{"取消"}, {"确定"}}});
}

}  // namespace Halmora
