#include "mahjong/hall_managers.h"

#include "platform/core/lasting.h"

namespace Halmora {

namespace {

/// The order matters: a manager's handlers run after those of the managers before it.
std::vector<HallManager> BootOrder() {
    return {
        // Configurations, the player, product shelves, red dots and promotion slots.

        // The match hub, the two cups and the target match.

        // The jump actions of to-do tasks.
    };
}

}  // namespace

std::vector<HallManager>& HallManagers() {
    static Platform::Lasting<std::vector<HallManager>> managers(BootOrder());
    return *managers;
}

}  // namespace Halmora
