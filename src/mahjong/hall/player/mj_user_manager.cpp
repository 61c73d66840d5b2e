/*
 * Maintains the host's player record from three server messages that `Init` subscribes to. A user
 * info message replaces the record, and later balance pushes patch four members of it in place.
 */
#include "mahjong/hall/player/mj_user_manager.h"

#include "mahjong/hall/messages/messages.h"
#include "mahjong/hall/messages/net_work_wrapper.h"
#include "mahjong/hall/store/shelf_product_manager.h"

namespace Halmora {

namespace {

/// A balance push that does not read is dropped without a word.
std::vector<UdatasItem> BalancesIn(const MJMsgBody& body) {
    try {
        return body.to<MsgGameUbData>().result.udatas;
    } catch (const Platform::Error&) {
        // An empty list makes `OnBalances` return before it changes a balance.
        return {};
    }
}

}  // namespace

void MJUserManager::Init() {
    const auto dispatcher = NetWorkWrapper::Instance();
    dispatcher->RegisterMsg(Messages::CMD_USER_INFO, this, &MJUserManager::OnUserInfo);
    dispatcher->RegisterMsg(Messages::game_ub_data, this, &MJUserManager::OnBalances);
    dispatcher->RegisterMsg(Messages::game_anchor_info, this, &MJUserManager::OnAnchorInfo);
}

void MJUserManager::OnUserInfo(const MJMsgBody& body) {
    // Stored before the event is raised, so listeners find the new record. If reading throws, the
    // old one stays.
    user_info = body.to<MsgUserInfo>();
    ShelfProductManager::Instance()->GetShelvesProductData();
    Notification::Trigger(kLoginSuccess);
}

void MJUserManager::OnBalances(const MJMsgBody& body) {
    // Before login there is neither an id to search for nor a record to patch.
    if (!user_info) return;
    const std::vector<UdatasItem> players = BalancesIn(body);
    const auto own = std::ranges::find(players, user_info->result.userId, &UdatasItem::userId);
    if (own == players.end()) return;

    Udata& udata = user_info->result.udata;
    // A balance that the push omits falls back to the value already held.
    udata.diamond = own->diamond.value_or(udata.diamond);
    udata.chip = own->chip.value_or(udata.chip);
    udata.conch = own->conch.value_or(udata.conch);
    udata.bean = own->bean.value_or(udata.bean);
}

}  // namespace Halmora
