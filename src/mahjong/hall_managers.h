#pragma once

#include <vector>

#include "mahjong/vocabulary.h"

namespace Halmora {

/// One of the managers that serve an account, as `MJDataManager` sees it.
struct HallManager {
    Callback init;           ///< Before each account's login.
    Callback reset = [] {};  ///< At logout: lets the next `init` register everything again.
    Callback drop = [] {};   ///< At logout, after every manager's `reset`.

    /// The row of a singleton of either kind that has an `Init`. It is dropped at logout, and loses the bus listeners
    /// that it owns. One that guards its `Init` with a once-only flag clears that flag in `ResetInit`.
    template <class T>
    static HallManager Of() {
        const auto reset = [] {
            Notification::RemoveAll(T::Instance());
            if constexpr (requires { &T::ResetInit; }) T::Instance()->ResetInit();
        };
        const auto drop = [] {
            Notification::RemoveAll(T::Instance());
            T::Instance()->Destory();
        };
        return {[] { T::Instance()->Init(); }, reset, drop};
    }
};

/// In the order in which they start, and are dropped.
std::vector<HallManager>& HallManagers();

}  // namespace Halmora
