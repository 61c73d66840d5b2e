#pragma once

#include <string>
#include <string_view>

#include "platform/core/value.h"
#include "platform/scene/component.h"
#include "platform/script/lua_file_source.h"
#include "platform/script/script_error.h"

namespace Platform {

class LuaVm;

/// One Lua state, in which every described class and enumeration is a global by its name. Several may be open at once.
/// It belongs to the main thread. docs/scripts.md tells how scripts see the host.
///
/// Its tables and functions reach the host as `Ref<ScriptObject>`, one for each:
///
///     const auto data = lua->Require("Data/GameData").As<Ref<ScriptObject>>();
///     data->Get("CreateTips").As<Ref<ScriptObject>>()->Call({"Hello", 1.5});
///
/// Whatever runs a script throws `ScriptError` when the script fails, and the state stays usable.
class LuaState : public Object {
public:
    /// It is ready at once, with the standard libraries and the tables `Engine` and `Runtime`.
    explicit LuaState(Ref<LuaFileSource> source = Make<LuaFileSource>());
    ~LuaState() override;

    const Ref<LuaFileSource>& FileSource() const { return source; }
    void SetFileSource(Ref<LuaFileSource> value) { source = std::move(value); }
    void AddSearchPath(std::string folder) { source->AddSearchPath(std::move(folder)); }

    /// Makes "cjson" and "cjson.safe" loaded modules.
    void OpenCJson();
    /// Preloads "socket.core" and "mime.core".
    void OpenSocketCores();
    bool IsSocketOpened() const { return isSocketOpened; }

    /// The scripts' cooperative threads run as routines of this component. Without one they cannot be started.
    void SetThreadHost(Ref<Component> host) { threadHost = std::move(host); }

    /// These return all of the chunk's results.
    Value::Array DoString(std::string_view chunk, const std::string& chunkName = "chunk");
    Value::Array DoFile(const std::string& fileName);
    /// As a script's `require`.
    Value Require(const std::string& module);

    /// The global at a dotted path such as "LuaUIManager.OnCreate"; none when any step is missing.
    Value GetGlobal(std::string_view path);
    void SetGlobal(const std::string& name, const Value& value);
    /// Empty when the path leads to anything else. That is logged as a warning, if `report` is set.
    Ref<ScriptObject> GetFunction(std::string_view path, bool report = true);
    Ref<ScriptObject> GetTable(std::string_view path, bool report = true);
    Ref<ScriptObject> NewTable();

    /// A full collection, which also lets go of the tables and functions that the host no longer holds.
    void CollectGarbage();
    /// What the Lua heap holds.
    size_t MemoryBytes() const;

    /// Ends its life: handles to it and to its tables and functions test false, and its operations throw. A script
    /// may cause this while it runs; its memory is then freed when it has returned.
    void Close() { DestroyNow(this); }

protected:
    void EndLife() override;

private:
    friend class LuaPump;

    LuaVm& Vm() const;
    void RunPrelude();
    Ref<ScriptObject> GetScriptObject(std::string_view path, bool isFunction, bool report);

    Ref<LuaFileSource> source;
    Ref<Component> threadHost;
    Ref<ScriptObject> raiseFrameEvent;
    bool isSocketOpened = false;
    Ref<LuaVm> vm;
};

}  // namespace Platform
