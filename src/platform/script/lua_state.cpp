/*
 * Opens a Lua state for the host and carries the host's requests into it. The constructor makes
 * the machine and runs two embedded chunks, of which the second receives three host functions and
 * returns the object kept as `raiseFrameEvent`. Later operations take the machine from `Vm()`,
 * which throws once the state is closed, and do their Lua work inside `LuaVm::Run`, which gives
 * them an empty stack and turns Lua errors into `ScriptError`. Results leave through captured
 * variables, because that stack is dropped afterwards.
 */
#include "platform/script/lua_state.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/script/lua_class.h"
#include "platform/script/lua_reference.h"
#include "platform/script/lua_thread.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_socket_core(lua_State* L);
int luaopen_mime_core(lua_State* L);
}

namespace Platform {
namespace {

constexpr std::string_view kVectors =
#include "vectors.lua.inc"
    ;
constexpr std::string_view kRuntime =
#include "runtime.lua.inc"
    ;

// Leaves the compiled chunk on top of the stack. The "@" marks the name as a file's, so that Lua's
// messages begin with "runtime.lua:12:" instead of quoting the source. A syntax error is raised as
// a Lua error, so this may be called only inside `Run`.
void PushChunk(lua_State* L, std::string_view chunk, const std::string& name) {
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), ("@" + name).c_str()) != 0) lua_error(L);
}

/// A module may be named with dots or with slashes.
Bytes ReadScript(LuaFileSource& source, const std::string& name) {
    // "Data.GameData" becomes "Data/GameData", but "Data/GameData.lua" stays as it is, since
    // replacing its dot would spoil the extension.
    const std::string fileName =
        EqualsIgnoreCase(std::filesystem::path(name).extension().string(), ".lua") ? name : Replace(name, ".", "/");
    std::string reason;
    try {
        if (auto bytes = source.ReadFile(fileName)) return std::move(*bytes);
        reason = source.FindFileError(fileName);
    } catch (const Error& error) {
        reason = error.what();
    }
    throw ScriptError("The script \"{}\" cannot be loaded: {}", name, reason);
}

}  // namespace

LuaState::LuaState(Ref<LuaFileSource> source) : source(std::move(source)), vm(Make<LuaVm>()) { RunPrelude(); }

LuaState::~LuaState() { vm->Close(); }

void LuaState::RunPrelude() {
    const Delegate<void(int, std::string)> log = [](int level, std::string text) {
        Log::Write({static_cast<LogLevel>(level), std::move(text)});
    };
    // A script can run on after it has caused this state's end. The machine, which outlives it, tells when that is so.
    const auto self = [this, machine = vm.Get()]() -> LuaState& {
        if (machine->IsDestroyed()) throw StateError("The Lua state is closed");
        return *this;
    };
    // The source is looked up at each read, so one set later by `SetFileSource` serves the scripts
    // too.
    const Delegate<Bytes(std::string)> read = [self](const std::string& name) {
        return ReadScript(*self().source, name);
    };
    const Delegate<RoutineHandle(Ref<ScriptObject>)> start = [self](Ref<ScriptObject> step) {
        if (!self().threadHost) throw StateError("No component runs this state's threads");
        return self().threadHost->StartRoutine(RunScriptThread(std::move(step)));
    };
    DoString(kVectors, "vectors.lua");
    vm->Run([&](lua_State* L) {
        PushChunk(L, kRuntime, "runtime.lua");
        // If the chunk returns nothing, `at(0)` throws inside `Run`, and the constructor fails
        // with a `ScriptError`.
        raiseFrameEvent = vm->CallTop(L, {log, read, start}).at(0).As<Ref<ScriptObject>>();
    });
}

void LuaState::OpenCJson() {
    Vm().Run([](lua_State* L) {
        // The stack starts empty, so this table is at index 1 for the loop. `require` looks here
        // first and finds both modules without a search.
        lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
        for (const auto& [name, open] : {luaL_Reg{"cjson", &luaopen_cjson}, {"cjson.safe", &luaopen_cjson_safe}}) {
            lua_pushcfunction(L, open);
            lua_call(L, 0, 1);
            lua_setfield(L, 1, name);
        }
    });
}

void LuaState::OpenSocketCores() {
    Vm().Run([](lua_State* L) {
        // The empty last entry ends the list for `luaL_register`. Unlike the cjson openers, these
        // are only stored, and run when a script first requires them.
        constexpr luaL_Reg kCores[] = {{"socket.core", &luaopen_socket_core}, {"mime.core", &luaopen_mime_core}, {}};
        lua_getfield(L, LUA_REGISTRYINDEX, "_PRELOAD");
        luaL_register(L, nullptr, kCores);
    });
    isSocketOpened = true;
}

Value::Array LuaState::DoString(std::string_view chunk, const std::string& chunkName) {
    Value::Array results;
    LuaVm& machine = Vm();
    machine.Run([&](lua_State* L) {
        PushChunk(L, chunk, chunkName);
        results = machine.CallTop(L, {});
    });
    return results;
}

Value::Array LuaState::DoFile(const std::string& fileName) {
    // Checked before the file is read, since `DoString` would find out only afterwards that the
    // state is closed.
    RequireAlive();
    return DoString(AsChars(ReadScript(*source, fileName)), fileName);
}

Value LuaState::Require(const std::string& module) { return GetFunction("require")->CallForValue({module}); }

Value LuaState::GetGlobal(std::string_view path) {
    Value found;
    LuaVm& machine = Vm();
    machine.Run([&](lua_State* L) {
        lua_pushvalue(L, LUA_GLOBALSINDEX);
        for (const std::string& step : Split(path, '.')) {
            // Index 1 holds the value reached so far: for "A.b" the globals, then `A`, then `b`.
            // Indexing nil or a number would raise an error, so the walk stops there and the
            // result stays none. The last value is not tested and may be of any type.
            if (!lua_istable(L, 1) && !LuaBox::At(L, 1)) return;
            lua_getfield(L, 1, step.c_str());
            lua_replace(L, 1);
        }
        found = machine.Read(L, 1);
    });
    return found;
}

void LuaState::SetGlobal(const std::string& name, const Value& value) {
    LuaVm& machine = Vm();
    machine.Run([&](lua_State* L) {
        machine.Push(L, value);
        lua_setglobal(L, name.c_str());
    });
}

Ref<ScriptObject> LuaState::GetFunction(std::string_view path, bool report) {
    return GetScriptObject(path, true, report);
}

Ref<ScriptObject> LuaState::GetTable(std::string_view path, bool report) {
    return GetScriptObject(path, false, report);
}

// A table with the metatable of a vector type is read as a vector, so `GetTable` does not find it.
// A closed state throws even when `report` is false.
Ref<ScriptObject> LuaState::GetScriptObject(std::string_view path, bool isFunction, bool report) {
    const Value found = GetGlobal(path);
    const auto* object = found.Peek<Ref<ScriptObject>>();
    if (object && (*object)->IsFunction() == isFunction) return *object;
    if (report) Log::Warning("The scripts have no {} {}", isFunction ? "function" : "table", path);
    return {};
}

Ref<ScriptObject> LuaState::NewTable() {
    Ref<ScriptObject> table;
    LuaVm& machine = Vm();
    machine.Run([&](lua_State* L) {
        lua_newtable(L);
        // Reading the table stores it in the registry, which keeps it alive when `Run` drops the
        // stack.
        table = machine.Read(L, 1).As<Ref<ScriptObject>>();
    });
    return table;
}

void LuaState::CollectGarbage() {
    LuaVm& machine = Vm();
    machine.Run([&](lua_State* L) {
        // The first round frees host objects, and the second the functions that those held.
        for (int round = 0; round < 2; ++round) {
            // The sweep must come before the collection, because a registry slot keeps its table
            // or function alive.
            machine.SweepReferences();
            lua_gc(L, LUA_GCCOLLECT, 0);
        }
    });
}

size_t LuaState::MemoryBytes() const {
    size_t bytes = 0;
    // Lua gives whole kilobytes and the remaining bytes apart: 3 and 200 make 3272. The product is
    // a `size_t`, so that a large heap does not overflow an `int`.
    Vm().Run([&](lua_State* L) { bytes = lua_gc(L, LUA_GCCOUNT, 0) * size_t{1024} + lua_gc(L, LUA_GCCOUNTB, 0); });
    return bytes;
}

void LuaState::EndLife() {
    Object::EndLife();
    threadHost = nullptr;
    vm->Close();
}

// After closing, the machine's Lua pointers may lead to freed memory, so operations must come
// through this check before they call `Run`.
LuaVm& LuaState::Vm() const {
    RequireAlive();
    return *vm;
}

}  // namespace Platform
