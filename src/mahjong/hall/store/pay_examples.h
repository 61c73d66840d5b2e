#pragma once

#include "mahjong/hall/store/pay_manager.h"
#include "platform/scene/component.h"

/// The ways in which a feature makes a purchase its own.
namespace Halmora {

/// An item whose price lies in a member of its own.
struct RecTestShopItemData : RecShopItemBaseData {
    std::string GetPrice() const override { return item_price; }

    std::string item_price;
};
BOOST_DESCRIBE_STRUCT(RecTestShopItemData, (RecShopItemBaseData), (item_price))

/// A manager of its own, which replaces steps for all of its purchases. Here they only log.
class OneExtendedPayManagerByInheritanceExample : public PayManager {
public:
    static Ref<OneExtendedPayManagerByInheritanceExample> Instance();

    void Charge(const ShopItem& item) override;
    void SendMsgToExchange(const ShopItem& item) override;
    void ConchNotEnoughFuncImpl(const ShopItem& item) override;
    void ChipNotEnoughFuncImpl(const ShopItem& item) override;
    void DiamondNotEnoughFuncImpl(const ShopItem& item) override;
};

/// A caller that replaces steps for one purchase. When it starts it buys an item twice: plainly, and its own way.
class OneExtendedPayManagerByInterfaceExample : public Platform::Component, public IPayable, public IDiamondNotEnough {
public:
    void OnStart() override;
    void ChargeOrExchangeImpl(const ShopItem& item) override;
    void DiamondNotEnoughFuncImpl(const ShopItem& item) override;
};

}  // namespace Halmora
