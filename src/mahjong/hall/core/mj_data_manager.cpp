/*
 * Takes the hall's managers through their life by running one step over the whole list before the
 * next step begins.
 */
#include "mahjong/hall/core/mj_data_manager.h"

#include "mahjong/hall/core/game_manager.h"
#include "mahjong/hall/core/preloading.h"
#include "mahjong/hall/messages/net_work_wrapper.h"
#include "mahjong/hall_managers.h"
#include "platform/core/clock.h"

namespace Halmora {

void MJDataManager::Init() {
    VelKit::VAZizev::Log("Start process MJDataManager.Init {0}", Platform::Clock::RealTime());
    Preloading::Instance()->Init();
    // This requests the loading state before it returns, so the preloader is made to listen for
    // "StartPreloading" first.
    GameManager::Instance()->StartUp();
    NetWorkWrapper::Instance()->Init();
    InitManagers();
}

void MJDataManager::InitManagers() {
    for (const HallManager& manager : HallManagers()) manager.init();
}

void MJDataManager::RemoveAllEvent() {
    for (const HallManager& manager : HallManagers()) manager.reset();
    // Removes the remaining handlers too, whoever added them.
    NetWorkWrapper::Instance()->Clear();
}

void MJDataManager::Clear() {
    for (const HallManager& manager : HallManagers()) manager.drop();
}

}  // namespace Halmora
