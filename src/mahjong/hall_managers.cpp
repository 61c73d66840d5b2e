#include "mahjong/hall_managers.h"

#include "mahjong/features/course/baodian_interface.h"
#include "mahjong/features/cups/qrk_manager.h"
#include "mahjong/features/cups/weva_manager.h"
#include "mahjong/features/hub/match_collection_manager.h"
#include "mahjong/features/target_match/standard_manager.h"
#include "mahjong/hall/config/mj_config_manager.h"
#include "mahjong/hall/config/mj_hall_manager.h"
#include "mahjong/hall/player/mj_red_point_manager.h"
#include "mahjong/hall/player/mj_user_manager.h"
#include "mahjong/hall/store/shelf_product_manager.h"
#include "mahjong/hall/todo/todo_task_wrapper.h"
#include "platform/core/lasting.h"

namespace Halmora {

namespace {

/// The order matters: a manager's handlers run after those of the managers before it.
std::vector<HallManager> BootOrder() {
    return {
        // Configurations, the player, product shelves, red dots and promotion slots.
        HallManager::Of<MJConfigManager>(),
        HallManager::Of<MJUserManager>(),
        HallManager::Of<ShelfProductManager>(),
        HallManager::Of<MJRedPointManager>(),
        HallManager::Of<MJHallManager>(),

        // The match hub, the two cups and the target match.
        HallManager::Of<MatchCollectionManager>(),
        HallManager::Of<QRKManager>(),
        HallManager::Of<WEVAManager>(),
        HallManager::Of<StandardManager>(),

        // The jump actions of to-do tasks.
        {TodoTaskWrapper::Init},

        // The teaching course, which waits for the login.
        ModuleManager::Row(),
    };
}

}  // namespace

std::vector<HallManager>& HallManagers() {
    static Platform::Lasting<std::vector<HallManager>> managers(BootOrder());
    return *managers;
}

}  // namespace Halmora
