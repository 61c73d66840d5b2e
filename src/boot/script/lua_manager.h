#pragma once

#include <string>

#include "framework/core/component_singleton.h"
#include "framework/ui/bridge_ui_base.h"
#include "framework/ui/lua_ui_base.h"
#include "net/vocabulary.h"
#include "platform/script/lua_state.h"

namespace Halmora {

/// Owns the hall's one Lua state. What a script throws reaches the caller as a `ScriptError`. Main thread only.
class LuaManager : public VelKit::ComponentSingleton<LuaManager> {
public:
    using Function = Ref<Platform::ScriptObject>;

    /// The functions of the scripts' `LuaUIManager`. Each is empty while there is no state, or no such function.
    struct WindowHooks {
        Function funcAwake;
        Function funcStart;
        Function funcEnable;
        Function funcUpdate;
        Function funcDisable;
        Function funcDestroy;
        Function funcSetParam;
        Function funcFixUpdate;
    };
    static WindowHooks& Hooks();
    /// Only `SetParam` is given the parameter.
    static void CallWindowHook(VelKit::WindowHook hook, const Ref<VelKit::LuaUIBase>& window, const Value& parameter);

    /// Opens the state and runs "LuaInit.lua", or for a build "Classloader.lua". The scripts' threads run on `host`.
    Platform::Routine InitLuaManager(Ref<Platform::Component> host, std::string findpath, bool isbuild);
    /// Only waits a frame.
    Platform::Routine initLuaManager();

    /// Runs the entry script again, on the same state.
    void StartLua();
    void StartMain();
    void initLuaUIFunc();

    void OpenCJson() { lua->OpenCJson(); }
    void OpenLuaSocket() { lua->OpenSocketCores(); }

    void DoFile(const std::string& filename) { lua->DoFile(filename); }
    /// The results of the global function at a dotted path; none when there is no such function.
    std::optional<Value::Array> CallFunction(std::string_view funcName, Args args = {});
    /// Does nothing without a state.
    void LuaGC();

    /// Has `Engine.bind` make the window's script table.
    Value BindLua(const Ref<VelKit::BridgeUIBase>& bridge);
    bool IsLuaIEnumerator(const Ref<Platform::ScriptObject>& table);
    std::string GetAddPlayMode();

    void Close();
    void OnDestroy() override;

    Ref<Platform::LuaState> lua;  ///< Empty before the first start, and after `Close`.

private:
    const Function& RequireFunction(Function& cached, std::string_view path);

    Function bindFn_;
    Function isIEnumeratorFn_;
};

}  // namespace Halmora
