#pragma once

#include "framework/core/singleton.h"
#include "mahjong/hall/player/red_dot_records.h"

namespace Halmora {

/// The server's counters of what waits for the player, by key.
class MJRedPointManager : public VelKit::Singleton<MJRedPointManager> {
public:
    /// Raised after an update, but not after a whole new set. Scripts listen by this spelling.
    static constexpr char kRefresh[] = "EVNET_REFRESH_UI";

    void Init();

    std::optional<RedDotData> GetRedDotData(const std::string& key) const;
    /// Puts a badge that follows the key's counter below the node.
    void CreateRedUI(const Ref<SceneObject>& node, const std::string& key);

    /// Asks for the whole set.
    void sendRedDotInfo();
    void sendRedDotClick();

    Platform::OrderedMap<std::string, RedDotData> RedDotInfo;

private:
    void OnRedDots(const MJMsgBody& body);
};

}  // namespace Halmora
