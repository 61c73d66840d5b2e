#pragma once

#include "framework/core/singleton.h"
#include "mahjong/hall/store/pay_strategies.h"

namespace Halmora {

/// Starts every purchase of goods: a charge of real money, or an exchange of coins, vouchers or diamonds, with an
/// offer to make up what is short. It awaits no answer; the server and the scripts finish the purchase.
///
/// An item without a known buy type or currency, or whose price is no whole number, throws before anything is sent.
class PayManager : public VelKit::Singleton<PayManager>,
                   public IPayable,
                   public IConchNotEnough,
                   public IChipNotEnough,
                   public IDiamondNotEnough {
public:
    /// The strategies stay in force until the next call. For each that is left out, the manager's own serves.
    virtual void ChargeOrExchange(const ShopItem& item, PayStrategy<IPayable> pay = {},
                                  PayStrategy<IConchNotEnough> conchNotEnough = {},
                                  PayStrategy<IChipNotEnough> chipNotEnough = {},
                                  PayStrategy<IDiamondNotEnough> diamondNotEnough = {});
    void ChargeOrExchangeImpl(const ShopItem& item) override;

    /// Orders one of the item, without the waiting window.
    virtual void Charge(const ShopItem& item);
    virtual void Exchange(const ShopItem& item);
    virtual bool IsVirtualCurrencyEnoughForExchange(const ShopItem& item);
    virtual void SendMsgToExchange(const ShopItem& item);
    virtual void VirtualCurrencyNotEnoughForExchange(const ShopItem& item);

    /// These offer a pack of vouchers or of coins, after which the server buys the item. Diamonds only get a tip.
    void ConchNotEnoughFuncImpl(const ShopItem& item) override;
    void ChipNotEnoughFuncImpl(const ShopItem& item) override;
    void DiamondNotEnoughFuncImpl(const ShopItem& item) override;

private:
    PayStrategy<IPayable> payImpl;
    PayStrategy<IConchNotEnough> conchNotEnoughImpl;
    PayStrategy<IChipNotEnough> chipNotEnoughImpl;
    PayStrategy<IDiamondNotEnough> diamondNotEnoughImpl;
};

/// The purchases of a live stream's anchor, which have a manager of their own.
class AnctorPayManager : public PayManager {
public:
    static Ref<AnctorPayManager> Instance() { return VelKit::Singleton<AnctorPayManager>::Instance(); }

    void Charge(const ShopItem& item) override { PayManager::Charge(item); }
};

}  // namespace Halmora
