#pragma once

#include "platform/script/lua_vm.h"

namespace Platform {

/// The host's hold on one Lua table or function. Its machine makes it inert before it goes.
class LuaReference final : public ScriptObject {
public:
    LuaReference(LuaVm& vm, int slot, bool isFunction) : vm(&vm), slot(slot), isFunction(isFunction) {}

    bool IsFunction() const override { return isFunction; }
    Value::Array Call(Args arguments) override;
    Value Get(const Value& key) override;
    void Set(const Value& key, const Value& value) override;
    Value::Array Items() override;
    std::vector<std::pair<Value, Value>> Entries() override;

    bool BelongsTo(const LuaVm& machine) const { return vm == &machine; }
    int Slot() const { return slot; }
    void Push(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, slot); }

    void MakeInert() {
        vm = nullptr;
        MarkDestroyed();
    }

protected:
    /// Everyone who holds the table holds this one object, so only the end of its state may end it.
    void EndLife() override {}

private:
    /// Runs `work(machine, L)` with the table or function at index 1; not at all when inert.
    template <class Work>
    void With(const Work& work);

    LuaVm* vm;
    int slot;
    bool isFunction;
};

}  // namespace Platform
