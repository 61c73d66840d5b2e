/*
 * Runs host work in protected mode and keeps track of the tables and functions that the host
 * holds. `RunErased` calls `RunJob` through `lua_pcall`, and that runs the work inside `Serve`. A
 * host exception thus becomes a Lua error, gains a traceback, and leaves as a `ScriptError`.
 * `depth` counts the nested runs, and a closed machine is freed only when it is back at zero.
 */
#include "platform/script/lua_vm.h"

#include "platform/core/text.h"
#include "platform/script/lua_class.h"
#include "platform/script/lua_reference.h"
#include "platform/script/script_error.h"

namespace Platform {
namespace {

// Lua counts only its own stack, so host and script calling each other without end would overflow the host's.
constexpr int kDeepestNesting = 100;

int AddTraceback(lua_State* L) {
    if (!lua_isstring(L, 1) && !luaL_callmeta(L, 1, "__tostring")) {
        lua_pushfstring(L, "A %s was raised as an error", luaL_typename(L, 1));
    }
    const char* message = lua_tostring(L, -1);
    // An error that passed through an inner run already has its traceback, which reaches deeper,
    // so no second one is added.
    if (!message || !Contains(message, "\nstack traceback:")) luaL_traceback(L, L, message, 1);
    return 1;
}

struct Job {
    LuaVm& vm;
    void (*call)(const void* work, lua_State* L);
    const void* work;
};

int RunJob(lua_State* L) {
    const Job& job = *static_cast<Job*>(lua_touserdata(L, 1));
    // Removes the job's pointer, so that the work finds its first value at index 1. The job itself
    // stays valid, since it lives in `RunErased` until the call returns.
    lua_settop(L, 0);
    return job.vm.Serve(L, [&] { return job.call(job.work, L), 0; });
}

}  // namespace

LuaVm::LuaVm() : main(luaL_newstate()), current(main) {
    if (!main) throw StateError("There is no memory for a Lua state");
    luaL_openlibs(main);
    // Both functions must be in the registry before the first `Run`, which fetches them from
    // there.
    lua_pushcfunction(main, &RunJob);
    runnerSlot = luaL_ref(main, LUA_REGISTRYINDEX);
    lua_pushcfunction(main, &AddTraceback);
    tracebackSlot = luaL_ref(main, LUA_REGISTRYINDEX);
    Run([this](lua_State* L) {
        MakeValueTables(L);
        LuaClass::Install(*this, L);
    });
}

void LuaVm::PushError(lua_State* L, const std::exception& error) {
    const std::string message = dynamic_cast<const ScriptError*>(&error) ? error.what() : Summary(error);
    luaL_where(L, 1);
    lua_pushlstring(L, message.data(), message.size());
    lua_concat(L, 2);
}

void LuaVm::RunErased(ErasedWork call, const void* work) {
    lua_State* const L = current;
    if (depth >= kDeepestNesting || !lua_checkstack(L, 3))
        throw ScriptError("Host and scripts call each other too deeply");
    // The work may drop the last other handle to this machine, which is still needed after the
    // call.
    const Ref<LuaVm> kept = this;
    const int top = lua_gettop(L);
    Job job{*this, call, work};
    lua_rawgeti(L, LUA_REGISTRYINDEX, tracebackSlot);
    lua_rawgeti(L, LUA_REGISTRYINDEX, runnerSlot);
    lua_pushlightuserdata(L, &job);

    std::optional<std::string> failure;
    ++depth;
    if (lua_pcall(L, 1, 0, top + 1) != 0) failure = lua_isstring(L, -1) ? lua_tostring(L, -1) : "A script failed";
    --depth;

    // The message has been copied by now, and the stack must be restored first, because
    // `FreeIfIdle` may close the state.
    lua_settop(L, top);
    FreeIfIdle();
    if (failure) throw ScriptError(*failure);
}

Value::Array LuaVm::CallTop(lua_State* L, Args arguments) {
    // The results take the place of the function, so they are read from its index on.
    const int first = lua_gettop(L);
    lua_call(L, PushAll(L, arguments), LUA_MULTRET);
    luaL_checkstack(L, LUA_MINSTACK, "too many results");
    return ReadAll(L, first);
}

Value LuaVm::Intern(lua_State* L, int index) {
    // `Close` has already gone through the references, so a new one would never be made inert.
    if (IsDestroyed()) return {};
    const void* address = lua_topointer(L, index);
    // The registry slot keeps the value alive, so its address cannot pass to another one while the
    // entry exists.
    if (const auto found = references.find(address); found != references.end()) return found->second;

    if (references.size() >= sweepAt) SweepReferences();
    const bool isFunction = lua_isfunction(L, index);
    lua_pushvalue(L, index);
    const auto reference = Make<LuaReference>(*this, luaL_ref(L, LUA_REGISTRYINDEX), isFunction);
    references.emplace(address, reference);
    return reference;
}

void LuaVm::SweepReferences() {
    std::erase_if(references, [this](const auto& entry) {
        // A count of one means that only this map holds it. If scripts still use the table, its
        // next crossing makes a new reference.
        const bool isUnused = entry.second->HandleCount() == 1;
        if (isUnused) luaL_unref(current, LUA_REGISTRYINDEX, entry.second->Slot());
        return isUnused;
    });
    // Letting the map double between sweeps keeps their cost small: with 100 left, the next comes
    // at 264.
    sweepAt = 2 * references.size() + 64;
}

void LuaVm::Close() {
    MarkDestroyed();
    for (const auto& [address, reference] : std::exchange(references, {})) reference->MakeInert();
    FreeIfIdle();
}

void LuaVm::FreeIfIdle() {
    // `main` is null before `lua_close` runs the finalizers, so a nested call cannot close it
    // twice.
    if (IsDestroyed() && depth == 0 && main) lua_close(std::exchange(main, nullptr));
}

LuaBox& LuaBox::Push(lua_State* L, Value value) {
    LuaBox& box = *std::construct_at(static_cast<LuaBox*>(lua_newuserdata(L, sizeof(LuaBox))));
    box.value = std::move(value);
    return box;
}

}  // namespace Platform
