/*
 * Keeps the latest promotion slots received from the server and finds one by id. Init has to run
 * first, since it registers the handler that stores them.
 */
#include "mahjong/hall/config/mj_hall_manager.h"

#include "mahjong/hall/messages/messages.h"
#include "mahjong/hall/messages/net_work_wrapper.h"

namespace Halmora {

void MJHallManager::Init() {
    NetWorkWrapper::Instance()->RegisterMsg(Messages::game_pmt_loc, this, &MJHallManager::OnSlots);
}

std::optional<HallPmt> MJHallManager::GetPmtById(int64_t id) const {
    if (!pmtLoc) return {};
    const auto& slots = pmtLoc->result.pmts;
    const auto found = std::ranges::find(slots, id, &HallPmt::id);
    // The caller gets a copy, which stays valid when a later message replaces the slots.
    return found == slots.end() ? std::nullopt : std::optional(*found);
}

}  // namespace Halmora
