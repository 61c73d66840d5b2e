#pragma once

#include "framework/ports.h"
#include "framework/ui/ui_base.h"

namespace VelKit {

/// A window whose life is told to the functions of the scripts' `LuaUIManager`, which keep its state.
class LuaUIBase : public UIBase {
public:
    void OnCreate() override;
    void OnEnable() override { Tell(WindowHook::OnActivate); }
    void OnStart() override { Tell(WindowHook::OnStart); }
    void OnDisable() override { Tell(WindowHook::OnDeactivate); }
    void OnDestroy() override;
    void SetParam(const Value& objs) override { Tell(WindowHook::SetParam, objs); }

    /// From the registry, under the name of the template's root: the window is created before it learns its own.
    std::string luaScriptPath;
    /// Is parked in the pool when a window around it is destroyed.
    bool isRecycleFlag = false;

private:
    void Tell(WindowHook hook, const Value& parameter = {});
};

}  // namespace VelKit
