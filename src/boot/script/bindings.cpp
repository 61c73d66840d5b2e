/*
 * Publishes host classes and functions to the scripts under fixed names. Singletons that scripts
 * use as objects get descriptions of their own, while the other groups add rows to one shared
 * namespace, so scripts see a flat table although its rows reach many classes. A row is either a
 * function registered as it is, or a small lambda that finds its singleton at call time and adapts
 * the arguments. The quoted names are what scripts call, so a C++ member can be renamed freely as
 * long as its string stays.
 */
#include "boot/plugins/plugins_manager.h"
#include "boot/script/common_interface_to_lua.h"
#include "boot/script/game_interface.h"
#include "boot/script/lua_collision.h"
#include "boot/script/lua_i_enumerator.h"
#include "boot/script/lua_manager.h"
#include "boot/update/apk_up_controller.h"
#include "framework/core/describe_singleton.h"
#include "net/config/configs.h"
#include "net/login/account_data.h"
#include "net/native/sdk_manager.h"
#include "net/session/http.h"
#include "net/session/socket_connect.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/host/sensors.h"
#include "platform/physics/body_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_atlas.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

using Api = CommonInterfaceToLua;
using Text = const std::string&;
using Node = const Ref<SceneObject>&;

// The window hooks are bound by address: scripts and host share the one object that `Hooks()`
// returns, so it has to outlive the bindings.
void DescribeLuaHost() {
    LuaManager::WindowHooks& hooks = LuaManager::Hooks();
    DescribeSingleton<LuaManager>("LuaManager")
        .State("lua", &LuaManager::lua)
        .Method("InitLuaManager", &LuaManager::InitLuaManager)
        .Method("StartLua", &LuaManager::StartLua)
        .Method("DoFile", &LuaManager::DoFile)
        .Method("LuaGC", &LuaManager::LuaGC)
        .Method("GetAddPlayMode", &LuaManager::GetAddPlayMode)
        .Method("Close", &LuaManager::Close)
        .StaticField("funcAwake", &hooks.funcAwake)
        .StaticField("funcStart", &hooks.funcStart)
        .StaticField("funcEnable", &hooks.funcEnable)
        .StaticField("funcUpdate", &hooks.funcUpdate)
        .StaticField("funcDisable", &hooks.funcDisable)
        .StaticField("funcDestroy", &hooks.funcDestroy)
        .StaticField("funcSetParam", &hooks.funcSetParam)
        .StaticField("funcFixUpdate", &hooks.funcFixUpdate);

    // The two contact fields are bound as state of each instance, unlike the window hooks above,
    // which exist once for the whole program.
    Describe<LuaCollision, Component>("LuaCollision")
        .State("luaOnContactBegin2D", &LuaCollision::luaOnContactBegin2D)
        .State("luaOnTriggerBegin2D", &LuaCollision::luaOnTriggerBegin2D);
    // Adds no rows of its own: scripts get the type, and nothing specific to it that they could
    // call or read.
    Describe<LuaIEnumerator, Object>("LuaIEnumerator");

    // Member pointers carry no default arguments, so the `args = {}` of `DispatchEvent` is not
    // part of what is registered here. `ReceiveDate` and `onPayFail` are separate rows that end in
    // the same script function.
    DescribeSingleton<GameInterface>("GameInterface")
        .Method("Init", &GameInterface::Init)
        .Method("ClearLuaFunction", &GameInterface::ClearLuaFunction)
        .Method("DispatchEvent", &GameInterface::DispatchEvent)
        .Method("ReceiveDate", &GameInterface::ReceiveDate)
        .Method("onPayFail", &GameInterface::onPayFail)
        .Method("createTip", &GameInterface::createTip)
        .Method("ShowBlackTip", &GameInterface::ShowBlackTip)
        .Method("TodoTasks", &GameInterface::TodoTasks)
        .Method("SocketClose", &GameInterface::SocketClose)
        .Method("EnterHall", &GameInterface::EnterHall)
        .Method("EnterConnectView", &GameInterface::EnterConnectView)
        .Method("LoginError", &GameInterface::LoginError)
        .Method("LoginFail", &GameInterface::LoginFail)
        .Method("ClearLuaCacheGObj", &GameInterface::ClearLuaCacheGObj)
        .Method("JumpViewShowView", &GameInterface::JumpViewShowView)
        .Method("funcShowUpView", &GameInterface::funcShowUpView);
}

// The lambdas read configuration, account and battery at each call, so a script sees the values of
// that moment and not those of registration. `getCity` returns nothing to the script; `getAddress`
// is the row that hands over the city text.
void DescribeFacts(Description<void>& api) {
    // Static, because its address goes into the description and is used long after this function
    // has returned.
    static Lasting<std::string> requirestr;  // The scripts' own.
    // For the battery level, the cast comes before the division and makes it a floating-point one:
    // 85 percent yields 0.85, where whole numbers would give 0.
    api.StaticField("Requirestr", &*requirestr)
        .StaticMethod("getSystemInfo_batteryLevel",
                      [] { return static_cast<float>(Battery::Current().batteryPercent) / 100; })
        .StaticMethod("getSystemInfo_batteryCharging", [] { return Battery::Current().batteryCharging; })
        .StaticMethod("Application_Version", [] { return BaseConfigs::Get().UdVersion; })
        .StaticMethod("getUIkg", [] { return BaseConfigs::Get().uikg; })
        .StaticMethod("getAddress", [] { return AccountData::Instance()->m_city; })
        .StaticMethod("getCity", [] { AccountData::Instance()->getCity(); })
        .StaticMethod("isShowFirends", [] { return MjConfigs::Get().isShowFirends; })
        .StaticMethod("isShowAuthentication", [] { return MjConfigs::Get().isShowAuthentication; })
        .StaticMethod("isShowCustomerService", [] { return MjConfigs::Get().isShowCustomerService; })
        .StaticMethod("LoginType", [] { return MjConfigs::Get().LoginType; })
        .StaticMethod("isRecordVideo", [] { return MjConfigs::Get().isRec; })
        .StaticMethod("GetNetType", &Api::GetNetType)
        .StaticMethod("GetFreeDiskSpace", &Api::GetFreeDiskSpace)
        .StaticMethod("RegularReplace", &Api::RegularReplace);
}

// The socket rows look up the singleton at each call and pass straight through. The lock state
// arrives as a number: 0 becomes false, and 1, 2 or -1 all become true.
void DescribeNetwork(Description<void>& api) {
    api.StaticMethod("SocketConnect_reConnect", [] { SocketConnect::Instance()->reConnect(); })
        .StaticMethod("SocketConnect_isConnectSuccess", [] { return SocketConnect::Instance()->isConnectSuccess(); })
        .StaticMethod("SocketConnect_setLockState",
                      [](int32_t state) { SocketConnect::Instance()->setLockState(state != 0); })
        .StaticMethod("SocketConnect_SendHeartBeatImmediate",
                      [] { SocketConnect::Instance()->SendHeartBeatImmediate(); })
        .StaticMethod("Http_HttpGet",
                      [](Text url, Http::Reply callback, int32_t timeOut) {
                          // The callback came in by value, so it can be moved on without a copy.
                          // The timeout goes through unchanged, in whatever unit the HTTP class
                          // takes.
                          Http::Instance()->HttpGet(url, std::move(callback), timeOut);
                      })
        .StaticMethod("Http_HttpPost", [](Text url, const Value& formData, Http::Reply callback, int32_t timeOut) {
            // The form arrives as one script value, and each entry becomes a pair of texts in the
            // order in which `Entries()` yields them. A table holding uid = "42" becomes the
            // single field "uid" with the text "42", and an empty table posts no fields.
            FormFields fields;
            for (const auto& [name, value] : formData.Entries()) fields.emplace_back(name.ToString(), value.ToString());
            Http::Instance()->HttpPost(url, fields, std::move(callback), timeOut);
        });
}

// Static member functions are registered directly, without a lambda, so their C++ signatures
// decide what a script must pass; changing a parameter here changes the scripts' side too. The
// last three rows belong to `ApkUpController`, and "CheckDnComplete" is the scripts' name for
// `CheckApkDnComplete`.
void DescribeContent(Description<void>& api) {
    api.StaticMethod("getSpriteAtlas", &Api::getSpriteAtlas)
        .StaticMethod("LoadImageRes", &Api::LoadImageRes)
        .StaticMethod("LoadHallBg", &Api::LoadHallBg)
        .StaticMethod("LoadSprite", &Api::LoadSprite)
        .StaticMethod("PreloadAssetBundle", &Api::PreloadAssetBundle)
        .StaticMethod("PreloadTemplate", &Api::PreloadTemplate)
        .StaticMethod("LoadAssetBundle", &Api::LoadAssetBundle)
        .StaticMethod("CreateRenderTarget", &Api::CreateRenderTarget)
        .StaticMethod("GetDownCountBundle", &Api::GetDownCountBundle)
        .StaticMethod("DownBundles", &Api::DownBundles)
        .StaticMethod("GetDownCountTags", &Api::GetDownCountTags)
        .StaticMethod("DownTags", &Api::DownTags)
        .StaticMethod("StartDown", &ApkUpController::StartDown)
        .StaticMethod("CheckDnComplete", &ApkUpController::CheckApkDnComplete)
        .StaticMethod("InsMJ", &ApkUpController::InsMJ);
}

// Four rows take a text and hand it to the plug-in manager, and "CheckPlugins" is the one among
// them that returns an answer. "CleanFishData" does not involve the manager: it deletes files and
// resets a setting.
void DescribePluginCalls(Description<void>& api) {
    api.StaticMethod("PreLoadPlugins", [](Text name) { PluginsManager::Instance()->PreLoad(name); })
        .StaticMethod("ClickPlugins", [](Text name) { PluginsManager::Instance()->ClickPlugins(name); })
        .StaticMethod("CheckPlugins", [](Text name) { return PluginsManager::Instance()->CheckPluginsStatsu(name); })
        .StaticMethod("ChangeFishCdnVer", [](Text cdnVer) { PluginsManager::Instance()->ChangeFishCdnVer(cdnVer); })
        .StaticMethod("CleanFishData", &Api::CleanFishData);
}

// "WebGLSdkInit" accepts its callback and drops it. The call itself succeeds, but a script must
// not make further work depend on that callback.
void DescribeNativeCommands(Description<void>& api) {
    api.StaticMethod("CallNativeFunction", [](Text cmd) { SDKManager::Instance()->CallNativeFunction(cmd); })
        .StaticMethod("ShowCollectedThirdInfoWith", [] { SDKManager::Instance()->ShowCollectedThirdInfoWith(); })
        .StaticMethod("JumpStore", &Api::JumpStore)
        .StaticMethod("WebGLSdkInit", [](const Callback& /*neverCalled*/) {});
}

// Gives an empty reference for an empty node, so a caller needs a single test that covers both a
// missing node and a missing component.
template <class T>
Ref<T> ComponentOn(Node node) {
    return node ? node->GetComponent<T>() : Ref<T>();
}

/// Each does nothing when its target is missing.
void DescribeSetters(Description<void>& api) {
    // Particle systems are passed as components, whereas bodies and lines are passed as scene
    // nodes and looked up again at each call.
    api.StaticMethod("SetParticleEmissionRate",
                     [](const Ref<ParticleSystem>& ps, float rateOverTime) {
                         // Plain assignment: the new rate replaces the old one, so repeating a
                         // call changes nothing.
                         if (ps) ps->rateOverTime = rateOverTime;
                     })
        .StaticMethod("SetParticleShapeRadius",
                      [](const Ref<ParticleSystem>& ps, float radius) {
                          if (ps) ps->radius = radius;
                      })
        .StaticMethod("Body2DAddRelativeForce",
                      [](Node trans, Vec2 force) {
                          if (const auto body = ComponentOn<Body2D>(trans)) body->AddRelativeForce(force);
                      })
        .StaticMethod("Body2DAddTorque",
                      [](Node trans, float torque) {
                          // Adds to the torque already on the body instead of replacing it: two
                          // calls with 2 raise it by 4.
                          if (const auto body = ComponentOn<Body2D>(trans)) body->torque += torque;
                      })
        .StaticMethod("SetLinePointPosition",
                      [](Node gameObj, int32_t index, Vec3 pos) {
                          // The index is passed on as it came, and this row does not touch the
                          // number of points; that is the job of "SetLinePointCount".
                          if (const auto line = ComponentOn<LineRenderer>(gameObj)) line->SetPoint(index, pos);
                      })
        .StaticMethod("SetLinePointCount", [](Node gameObj, int32_t count) {
            if (const auto line = ComponentOn<LineRenderer>(gameObj)) line->SetPointCount(count);
        });
}

// The functions below all fill the same `api` object, which they take by reference. A new group of
// rows reaches the scripts only if it is called from here.
void DescribeScriptHost() {
    DescribeLuaHost();
    Description<void> api = DescribeNamespace("CommonInterfaceToLua");
    DescribeFacts(api);
    DescribeNetwork(api);
    DescribeContent(api);
    DescribePluginCalls(api);
    DescribeNativeCommands(api);
    DescribeSetters(api);
}

// Constructing this constant hands over the describing function during static initialization.
// Nothing refers to it by name, so the object file has to be linked in explicitly if this code
// ever moves into a static library.
const Bindings kBindings(DescribeScriptHost);

}  // namespace

}  // namespace Halmora
