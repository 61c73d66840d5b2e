#pragma once

#include "framework/ui/host_ui_base.h"

namespace VelKit {

/// A window whose logic lives in a script table.
///
/// The table has the methods `OnCreate`, `OnStart`, `OnActivate`, `OnDeactivate`, `OnDispose`, `SetParam`, `OpenAniEnd`
/// and `CloseAniEnd`; one that is missing is an error of the hook that wants it. Until a table is bound, nothing is
/// forwarded. A window that names a `LuaClass` has the scripts make its table when it is created.
class BridgeUIBase : public HostUIBase {
public:
    void OnCreate() override;
    void OnStart() override { LazyCall("OnStart"); }
    void OnEnable() override { LazyCall("OnActivate"); }
    void OnDisable() override { LazyCall("OnDeactivate"); }
    void OnDestroy() override;
    void SetParam(const Value& objs) override { LazyCall("SetParam", {objs}); }
    void OpenAniEnd() override { LazyCall("OpenAniEnd"); }
    void CloseAniEnd() override { LazyCall("CloseAniEnd"); }

    void Bind(Ref<Platform::ScriptObject> table) { Table = std::move(table); }
    void Bind(Ref<Platform::ScriptObject> table, std::string luaClass);
    void Bind(std::string luaClass, std::string serializeData, std::vector<Ref<Platform::Object>> serializeObjects);

    /// Calls a method of the table.
    void LazyCall(std::string_view fnname, Args args = {});

    /// Calls the function with the table in every frame (0), fixed step (1) or end of a frame (2), until the window is
    /// hidden.
    void RegisterUpdate(int32_t instructionIndex, Delegate<void(const Value& table)> updateFn);

    Ref<Platform::ScriptObject> Table;
    std::string LuaClass;
    /// What the scripts' binding function is given beside the class.
    std::string SerializeData;
    std::vector<Ref<Platform::Object>> SerializeObjects;

private:
    Platform::Routine Repeat(Platform::Wait (*wait)(), Delegate<void(const Value&)> updateFn);
};

}  // namespace VelKit
