/*
 * Loads the unlock rules of the game's modules and the list of small games. The rules go into a
 * map keyed by serial number and are fetched one at a time, while the small games are a plain list
 * that callers walk themselves, already filtered while loading.
 */
#include "fishing/config/ondemand/features.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

void Config::CfgModuleUnlock::LoadData() {
    Load("ct_module_unlock", Emptying::AfterRead, Map(_unlockInfoDict, "serial_number"), [](const Row& row) {
        return UnlockInfo{
            .ID = row["serial_number"],
            .ModuleName = row["functionID"],
            .Desc = row["name"],
            .GroupOld = row["Regular_users"],
            .GroupNewA = row["New_usersA"],
            .GroupNewB = row["New_usersB"],
            .JustFishScene = row["fish_show"],
        };
    });
}

// The id is the row's serial number, not the text in `ModuleName`, which comes from the
// `functionID` column.
std::shared_ptr<Config::CfgModuleUnlock::UnlockInfo> Config::CfgModuleUnlock::GetUnlockInfo(int32_t moduleId) {
    return Lookup(_unlockInfoDict, moduleId);
}

void Config::CfgSmallGameCenter::LoadData() {
    Load("ct_small_game_center", List(_dataGameCenters), [](const Row& row) -> std::optional<DataGameCenter> {
        // This test must stay ahead of the other conversions, so that a malformed cell in a closed
        // row cannot fail the load.
        if (!row["isOpen"].As<bool>()) return std::nullopt;
        DataGameCenter game{
            .id = row["id"],
            .name = row["name"],
            .isOpen = row["isOpen"],
            .videoName = row["videoName"],
            .delayTime = row["delayTime"],
            .posX = row["posX"],
            .posY = row["posY"],
            .posZ = row["posZ"],
            .star = row["star"],
        };
        // The score is read before the flag, though declared after it: of the two, a bad score is the one that fails.
        game.score = row["score"].As<int64_t>();
        // Designated initialisers have to follow the order of declaration and are evaluated in it,
        // so reading these two the other way round takes separate assignments.
        game.scoreFlag = row["scoreFlag"].As<int32_t>();
        return game;
    });
}

}  // namespace Fish
