#pragma once

#include "boot/update/flow_node.h"
#include "platform/script/lua_pump.h"

namespace Halmora {

/// Starts the scripts. After a logout it restarts them if the content has changed, and else goes back to the login.
class MJFsmStartGame : public FlowNode {
public:
    static constexpr char kName[] = "MJFsmStartGame";
    MJFsmStartGame() : FlowNode(kName, {}, "BILOG_EVENT_LOAD_MJFSMSTARTGAME_ONENTER") {}

private:
    void Begin() override;
    Platform::Routine LoadRes();
    void DestroyLuaStatus();
    Platform::Routine CleanLua();
    static void initUdVersion();

    Ref<Platform::LuaPump> looper;
};

}  // namespace Halmora
