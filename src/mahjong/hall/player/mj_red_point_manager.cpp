/*
 * Keeps the red dot counters in step with the server. `Init` subscribes one handler to both the
 * info and the update message, so it has to run before a reply arrives. The handler tells the two
 * apart by the body's action.
 */
#include "mahjong/hall/player/mj_red_point_manager.h"

#include "framework/ui/ui_manager.h"
#include "mahjong/hall/messages/messages.h"
#include "mahjong/hall/messages/net_work_wrapper.h"

namespace Halmora {

using namespace VelKit;

namespace {

void Request(const char* action) {
    SendData<MsgRedDotInfoVo> request(Messages::CMD_GAME);
    request.params.action = action;
    request.Send();
}

}  // namespace

void MJRedPointManager::Init() {
    for (const char* key : {Messages::game_red_dot_info, Messages::game_red_dot_update}) {
        NetWorkWrapper::Instance()->RegisterMsg(key, this, &MJRedPointManager::OnRedDots);
    }
}

std::optional<RedDotData> MJRedPointManager::GetRedDotData(const std::string& key) const {
    return RedDotInfo.count(key) ? std::optional(RedDotInfo.at(key)) : std::nullopt;
}

void MJRedPointManager::CreateRedUI(const Ref<SceneObject>& node, const std::string& key) {
    // The badge opens asynchronously, so the node is captured by value and tested once the badge
    // exists. Without a node the badge is destroyed.
    const auto place = [node](const Ref<UIBase>& badge) {
        node ? badge->Node()->SetParent(node, Platform::Keep::Local) : UIManager::DestroyUI(badge);
    };
    UIManager::OpenUIAsyn("RedPointViewCommon", place, key);
}

void MJRedPointManager::sendRedDotInfo() { Request(Messages::red_dot_info); }

void MJRedPointManager::sendRedDotClick() { Request(Messages::click_red_dot); }

void MJRedPointManager::OnRedDots(const MJMsgBody& body) {
    const auto counters = body.to<MsgRedDotInfo>().result.redDotInfo;
    if (body.action == Messages::red_dot_info) {
        // A reply without counters empties the map, so no old key outlives it.
        RedDotInfo = counters.value_or(decltype(RedDotInfo)());
    } else if (body.action == Messages::red_dot_update && counters) {
        // Merges instead of replacing: a=1, b=2 followed by an update of b=5 gives a=1, b=5.
        for (const auto& [key, counter] : *counters) RedDotInfo[key] = counter;
        Notification::Trigger(kRefresh);
    }
}

}  // namespace Halmora
