/*
 * Forwards a window's hooks to methods of a script table. The table comes from `Bind` or, when
 * only a `LuaClass` was given, from the scripts' window binding in `OnCreate`. Hooks then pass
 * through `LazyCall`, which looks the method up by name at each call.
 */
#include "framework/ui/bridge_ui_base.h"

#include "framework/events/notification.h"
#include "framework/ports.h"

namespace VelKit {

using namespace Platform;

void BridgeUIBase::OnCreate() {
    HostUIBase::OnCreate();
    if (LuaClass.empty()) return;
    // A table bound beforehand hears `OnCreate` from here. One that the binding makes does not get
    // that call from this method.
    if (Table) {
        LazyCall("OnCreate");
    } else {
        Table = FrameworkPorts::Get().scripts.bindWindow(this).As<Ref<ScriptObject>>();
    }
}

void BridgeUIBase::OnDestroy() {
    HostUIBase::OnDestroy();
    Notification::RemoveAll(Table);
    LazyCall("OnDispose");
}

void BridgeUIBase::Bind(Ref<ScriptObject> table, std::string luaClass) {
    Table = std::move(table);
    LuaClass = std::move(luaClass);
}

void BridgeUIBase::Bind(std::string luaClass, std::string serializeData, std::vector<Ref<Object>> serializeObjects) {
    LuaClass = std::move(luaClass);
    SerializeData = std::move(serializeData);
    SerializeObjects = std::move(serializeObjects);
}

void BridgeUIBase::LazyCall(std::string_view fnname, Args args) {
    if (!Table) return;
    const auto method = Table->Get(fnname).As<Ref<ScriptObject>>();
    if (!method) throw NullError("The table of the window {} has no function {}", UIName(), fnname);

    // The table goes first, as the method's self, so `SetParam` with one value calls its function
    // with two arguments.
    Value::Array arguments = {Table};
    arguments.insert(arguments.end(), args.begin(), args.end());
    method->Call(arguments);
}

void BridgeUIBase::RegisterUpdate(int32_t instructionIndex, Delegate<void(const Value&)> updateFn) {
    static constexpr Wait (*kWaits[])() = {NextFrame, NextFixedStep, EndOfFrame};
    StartRoutine(Repeat(At(kWaits, instructionIndex), std::move(updateFn)));
}

// Waits before the first call, so nothing runs inside `RegisterUpdate` itself. `Table` is read
// anew on each pass, so a table bound later is the one passed.
Routine BridgeUIBase::Repeat(Wait (*wait)(), Delegate<void(const Value&)> updateFn) {
    while (true) {
        co_await wait();
        updateFn(Table);
    }
}

}  // namespace VelKit
