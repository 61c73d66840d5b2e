#pragma once

#include "mahjong/hall/store/rec_shop_item_base_data.h"
#include "mahjong/vocabulary.h"

/// The steps of a purchase that a caller may take over.
namespace Halmora {

/// Chooses how an item is paid for.
struct IPayable {
    virtual ~IPayable() = default;
    virtual void ChargeOrExchangeImpl(const ShopItem& item) = 0;
};

struct IConchNotEnough {
    virtual ~IConchNotEnough() = default;
    virtual void ConchNotEnoughFuncImpl(const ShopItem& item) = 0;
};

struct IChipNotEnough {
    virtual ~IChipNotEnough() = default;
    virtual void ChipNotEnoughFuncImpl(const ShopItem& item) = 0;
};

struct IDiamondNotEnough {
    virtual ~IDiamondNotEnough() = default;
    virtual void DiamondNotEnoughFuncImpl(const ShopItem& item) = 0;
};

/// A handle to an object that implements one of the interfaces above, or none.
template <class Interface>
class PayStrategy {
public:
    PayStrategy() = default;
    template <std::derived_from<Interface> T>
    PayStrategy(T* target) : owner(target), implementation(target) {}

    /// The fallback also stands in for an object that has been destroyed.
    Interface& Or(Interface& fallback) const { return owner ? *implementation : fallback; }

private:
    Ref<Platform::Object> owner;
    Interface* implementation = nullptr;
};

}  // namespace Halmora
