/*
 * Creates, starts and closes the Lua state, and routes window events and host calls into it.
 * InitLuaManager closes what was there, picks a loader, opens the state and runs an entry script;
 * StartMain then looks up the window functions that CallWindowHook uses. Those hooks and the two
 * cached functions belong to the current state, so Close drops them together with it. Apart from
 * LuaGC and Close, methods that use the state expect it to exist.
 */
#include "boot/script/lua_manager.h"

#include "boot/script/lua_loader.h"
#include "boot/update/mj_asset_web_cache.h"
#include "framework/core/logging.h"
#include "net/config/configs.h"
#include "platform/core/lasting.h"
#include "platform/packages/package_parameters.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

LuaManager::WindowHooks& LuaManager::Hooks() {
    static Lasting<WindowHooks> hooks;
    return *hooks;
}

void LuaManager::CallWindowHook(WindowHook hook, const Ref<LuaUIBase>& window, const Value& parameter) {
    const auto call = [](Function function, Args args) {
        // An empty hook is skipped, so window events that arrive before the scripts are loaded, or
        // after Close, do nothing.
        if (function) function->Call(args);
    };
    switch (hook) {
        case WindowHook::OnCreate: return call(Hooks().funcAwake, {window});
        case WindowHook::OnActivate: return call(Hooks().funcEnable, {window});
        case WindowHook::OnStart: return call(Hooks().funcStart, {window});
        case WindowHook::OnDeactivate: return call(Hooks().funcDisable, {window});
        case WindowHook::OnDispose: return call(Hooks().funcDestroy, {window});
        case WindowHook::SetParam: return call(Hooks().funcSetParam, {window, parameter});
    }
}

Routine LuaManager::InitLuaManager(Ref<Component> host, std::string findpath, bool isbuild) {
    VAZizev::LogWarning("lua InitLuaManager");
    const bool isLoose = static_cast<PlayMode>(BaseConfigs::PlayMode()) == PlayMode::Simulate;
    Close();
    lua = Make<LuaState>(isLoose ? Ref<LuaFileSource>(Make<LooseLuaLoader>()) : Make<LuaLoader>());
    OpenCJson();
    // LuaLoader takes its bytes from this cache, so the routine waits for it before any script
    // runs. The loose loader does not read the cache and skips the wait.
    if (!isLoose) co_await MJAssetWebCache::Instance()->PreCacheLua();

    lua->SetThreadHost(host);
    lua->AddSearchPath(findpath);
    if (isbuild) {
        DoFile("Classloader.lua");
    } else {
        // Only this branch fills the window hooks; after "Classloader.lua" they stay empty until
        // StartMain or initLuaUIFunc is called.
        StartMain();
    }
}

Routine LuaManager::initLuaManager() { co_await NextFrame(); }

void LuaManager::StartLua() {
    // Clears the hooks of the previous run, so that window events raised while the entry script
    // runs again do not reach the old functions.
    Hooks() = {};
    StartMain();
}

void LuaManager::StartMain() {
    DoFile("LuaInit.lua");
    initLuaUIFunc();
}

void LuaManager::initLuaUIFunc() {
    const auto hook = [this](const std::string& name) { return lua->GetFunction("LuaUIManager." + name); };
    Hooks() = {
        .funcAwake = hook("OnCreate"),
        .funcStart = hook("OnStart"),
        .funcEnable = hook("OnActivate"),
        .funcUpdate = hook("OnFrame"),
        .funcDisable = hook("OnDeactivate"),
        .funcDestroy = hook("OnDispose"),
        .funcSetParam = hook("SetParam"),
        .funcFixUpdate = hook("OnFixedStep"),
    };
}

std::optional<Value::Array> LuaManager::CallFunction(std::string_view funcName, Args args) {
    const Function function = lua->GetFunction(funcName);
    if (!function) return {};
    return function->Call(args);
}

void LuaManager::LuaGC() {
    if (lua) lua->CollectGarbage();
}

const LuaManager::Function& LuaManager::RequireFunction(Function& cached, std::string_view path) {
    // The lookup happens once per state. A failed lookup leaves the cache empty, so the next call
    // tries again.
    if (!cached) cached = lua->GetFunction(path, false);
    if (!cached) throw StateError("The scripts have no function {}", path);
    return cached;
}

Value LuaManager::BindLua(const Ref<BridgeUIBase>& bridge) {
    return RequireFunction(bindFn_, "Engine.bind")
        ->CallForValue({bridge, bridge->LuaClass, bridge->SerializeData, bridge->SerializeObjects});
}

bool LuaManager::IsLuaIEnumerator(const Ref<ScriptObject>& table) {
    return RequireFunction(isIEnumeratorFn_, "Runtime.IsIEnumerator")->CallForValue({table}) == Value(true);
}

std::string LuaManager::GetAddPlayMode() {
    const auto module = lua->Require("Interface/HallInterface").As<Ref<ScriptObject>>();
    return module->Get("getAddPlayMode").As<Function>()->CallForValue({module}).ToString();
}

void LuaManager::Close() {
    // The member becomes null before the state is destroyed, so code that runs during the
    // destruction finds no state here. This also makes a second Close harmless to call.
    DestroyNow(std::exchange(lua, nullptr));
    // If these were kept, RequireFunction would hand out functions of the destroyed state once a
    // new one is open.
    bindFn_ = isIEnumeratorFn_ = nullptr;
    Hooks() = {};
}

void LuaManager::OnDestroy() {
    Close();
    ComponentSingleton::OnDestroy();
}

}  // namespace Halmora
