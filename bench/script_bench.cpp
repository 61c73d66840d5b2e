/*
 * Times 10,000 calls from a Lua loop to a C++ method, through the described binding and through a
 * function written by hand on the Lua C API. Both sides run the same Lua source.
 */
#include <lua.hpp>

#include "harness.h"
#include "platform/core/describe.h"
#include "platform/script/lua_state.h"

using namespace Platform;

namespace {

struct Purse : Object {
    // The remainder keeps the sum below 1000, so it cannot overflow however long the benchmark
    // runs.
    int Add(int amount) { return coins = (coins + amount) % 1000; }

    int coins = 0;
};

const Bindings kBindings([] { Describe<Purse>("Purse").Method("Add", &Purse::Add); });

constexpr const char* kLoop = "return function(purse) for i = 1, 10000 do purse:Add(i) end end";

void ThroughTheDescription(benchmark::State& state) {
    const auto lua = Make<LuaState>();
    const auto loop = lua->DoString(kLoop).at(0).As<Ref<ScriptObject>>();
    const auto purse = Make<Purse>();
    for (auto _ : state) loop->Call({purse});
}

int AddByHand(lua_State* L) {
    // The userdata holds a pointer to the purse, not the purse itself. Any other type of argument
    // raises a Lua error here.
    Purse* purse = *static_cast<Purse**>(luaL_checkudata(L, 1, "Purse"));
    lua_pushinteger(L, purse->Add(luaL_checkint(L, 2)));
    return 1;
}

void ByHand(benchmark::State& state) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> owner(luaL_newstate(), &lua_close);
    lua_State* L = owner.get();
    luaL_openlibs(L);
    // On success the loop function stays at stack index 1, and the userdata made below takes index
    // 2.
    if (luaL_dostring(L, kLoop)) throw ScriptError(lua_tostring(L, -1));

    const auto purse = Make<Purse>();
    *static_cast<Purse**>(lua_newuserdata(L, sizeof(Purse*))) = purse.Get();
    luaL_newmetatable(L, "Purse");
    // The metatable becomes its own __index, which is how purse:Add finds the function.
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, &AddByHand);
    lua_setfield(L, -2, "Add");
    lua_setmetatable(L, -2);
    for (auto _ : state) {
        // lua_call removes the function and its argument, so each iteration pushes fresh copies.
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 2);
        lua_call(L, 1, 0);
    }
}

const Bench::Ratio kCall("script.call", 1.3, ThroughTheDescription, ByHand);

}  // namespace
