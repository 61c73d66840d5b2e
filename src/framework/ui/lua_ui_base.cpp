/*
 * Forwards the window's life events to the scripts, passing the window itself with each call.
 */
#include "framework/ui/lua_ui_base.h"

#include "framework/ui/ui_manager.h"

namespace VelKit {

void LuaUIBase::OnCreate() {
    UIBase::OnCreate();
    // Set before the hook runs, so that scripts find it ready. A name without an entry keeps the
    // path it had.
    luaScriptPath = Platform::ValueOr(UIManager::LuaScriptConfigs(), UIName(), luaScriptPath);
    Tell(WindowHook::OnCreate);
}

void LuaUIBase::OnDestroy() {
    UIBase::OnDestroy();
    Tell(WindowHook::OnDispose);
}

void LuaUIBase::Tell(WindowHook hook, const Value& parameter) {
    FrameworkPorts::Get().scripts.callWindowHook(hook, this, parameter);
}

}  // namespace VelKit
