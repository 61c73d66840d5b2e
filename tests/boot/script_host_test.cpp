#include "boot/boot_fixture.h"
#include "boot/script/common_interface_to_lua.h"
#include "boot/script/game_interface.h"
#include "boot/script/lua_i_enumerator.h"
#include "boot/script/lua_loader.h"
#include "boot/update/mj_asset_web_cache.h"
#include "framework/events/notification.h"
#include "net/config/configs.h"
#include "platform/core/text.h"

namespace Testing {
namespace {

using namespace Halmora;
using namespace Platform;
using namespace VelKit;

using ScriptHost = BootTest;

TEST_F(ScriptHost, FindsScriptsByTheKeysOfTheirAssetNames) {
    const auto cache = MJAssetWebCache::Instance();
    for (const char* name :
         {"Assets.Scripts.Lua.UI.Main.Panel.lua", "Assets.Tables.items.lua", "Assets.Lua.notes.txt", "A.Lua.lua"}) {
        cache->cacheBytesFile(name, ToBytes(name));
    }
    const auto loader = Make<LuaLoader>();
    EXPECT_EQ(loader->ReadZipFile("UI/Main/Panel"), ToBytes("Assets.Scripts.Lua.UI.Main.Panel.lua"));
    EXPECT_NO_THROW(loader->ReadZipFile("ui/main/panel.lua"));
    for (const char* missing : {"UI/Main/Panel.LUA", "items", "notes", ""})
        EXPECT_THROW(loader->ReadZipFile(missing), KeyError) << missing;

    cache->ClearAllCache();
    EXPECT_THROW(loader->ReadZipFile("UI/Main/Panel"), KeyError);
}

TEST_F(ScriptHost, ReadsLooseScriptsInSimulation) {
    content.Open();
    BaseConfigs::Get().packagePlayMode = 0;
    const auto scripts = LuaManager::Instance();
    EXPECT_FALSE(scripts->StartRoutine(scripts->InitLuaManager(scripts, "", false)).IsRunning()) << "nothing to cache";
    EXPECT_EQ(Lua("require('Data.GameData').Greet(Edition) return TakeCalls()"), "Greet(first)");
}

TEST_F(ScriptHost, OffersEveryClassThatHallScriptsRelyOn) {
    LaunchIntoHall();
    EXPECT_EQ(Lua(R"lua(
        local classes = [[
            AdInterface AnimatorExtensions AudioMixerGroupType BaseConfigs BridgeUIBase CommandBufferCapScreen
            CommonInterfaceToLua Configs CustomHeadManager CustomText DataStorage DropdownExtend EffectControl
            EventForward Events GaEventParamAction GaEventParamKey GaEventParamStats GaManager GameStates
            GetSceneObjectLists GuideBase HLConfigs HostUIBase JsonRequestData LoginManager LuaCollision LuaUIBase
            MJRadarChartHandler MJVideo MjVideoPlayer Notification ObjectLists PolygonImage RectGuide RectGuideMask
            ScreenShotComponet SearchInputField SubscribeButtonGroup ThirdSDKEventType Timer TimerEvent UIBase
            UICameraKey UIEffect UIEventListener UIImagePerspective UIManager UIType Util VAZizev]]
        local singletons = [[
            AccountData AtlasManager AudioManager AudioManagerWithMixer AudioSourceManager GPS GameInterface Http
            LuaManager NativeManager PluginsManager RequestUtils SDKManager SocketConnect StoreKitMgr VibrateManager]]
        local function class(name) return _G[name] and "" end
        local function singleton(name) return _G[name] and _G[name].Instance and "" end
        return (classes:gsub("%s*(%w+)", class)) .. (singletons:gsub("%s*(%w+)", singleton))
    )lua"),
              "");
}

TEST_F(ScriptHost, RelaysBusEventsUntilItIsCleared) {
    LaunchIntoHall();
    const std::pair<const char*, const char*> cases[] = {
        {"MSG_NET_RECONNECTED", "EnterConnectView() DispatchEvent(MSG_NET_RECONNECTED)"},
        {"user_info", "DispatchEvent(EVENT_TYPE_SOCKET_SUCCESS)"},
        {"native_antiAddiction_info", "AntiAddictionInfo({}) DispatchEvent(ShowAntiAddiction,AntiAddictionInfo)"},
        {"buy_cancel_ret", "ReceiveDate({})"},
        {"native_bind_phone_fail", "DispatchEvent(native_bind_phone_fail,{})"},
        {"SubScriptionSuccess", "DispatchEvent(SubScriptionSuccess)"},
    };
    for (const auto& [event, calls] : cases) {
        Notification::Trigger(event, {"{}"});
        EXPECT_EQ(TakeCalls(), calls);
    }

    Lua("GameInterface.Instance:DispatchEvent('Dealt', 1, 'two')");
    EXPECT_EQ(TakeCalls(), "DispatchEvent(Dealt,1,two)");

    GameInterface::Instance()->ClearLuaFunction();
    Notification::Trigger("schemeStr", {"{}"});
    GameInterface::Instance()->createTip("late", 1);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(ScriptHost, WalksNestedScriptEnumerators) {
    LaunchIntoHall();
    Lua(R"(function Over(items)
               local at = 0
               return {MoveNext = function() at = at + 1 return at <= #items end,
                       getCurrent = function() return items[at] end}
           end
           Outer = Over{7, Over{}})");
    const auto lua = LuaManager::Instance()->lua;
    const auto outer = LuaIEnumerator::Create(lua->GetTable("Outer"));
    EXPECT_EQ(LuaIEnumerator::Create(lua->GetTable("Outer")), outer);

    ASSERT_TRUE(outer->MoveNext());
    EXPECT_EQ(outer->Current(), Value(7));
    ASSERT_TRUE(outer->MoveNext());
    EXPECT_FALSE(outer->Current().As<Ref<LuaIEnumerator>>()->MoveNext());
    EXPECT_FALSE(outer->MoveNext());
    EXPECT_THROW(LuaIEnumerator::Create(lua->NewTable()), ArgumentError);
}

TEST_F(ScriptHost, FetchesLaterPartsOfThePackageAndLoadsTheirPictures) {
    content.SetRules(R"([{"match": "Assets", "tags": ["base"]}, {"match": "Assets/Later", "tags": ["later"]}])");
    content.Write("Assets/Later/tile.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8"/>)");
    content.Pack();
    LaunchIntoHall();

    Lua("Api, Told = CommonInterfaceToLua, Recorder()");
    EXPECT_EQ(Lua("return Api.GetDownCountTags{'later'}"), "1");
    Lua("Api.DownTags({'later'}, function(fraction) Fraction = fraction end, function(ok) Done = ok end)");
    ASSERT_TRUE(RunUntil([] { return Lua("return Done") == "True"; }));
    EXPECT_EQ(Lua("return Fraction"), "1");
    Lua("Api.DownTags({'later'}, Told.Progress, Told.Finish)");
    EXPECT_EQ(TakeCalls(), "Finish(true)");

    std::vector<Ref<Sprite>> sprites;
    for (const char* path : {"Assets/Later/tile.png", "Assets/AssetsMJ/ABRes/UIConfigs/UIConfigs.json"}) {
        const size_t before = sprites.size();
        CommonInterfaceToLua::LoadImageRes(path, [&](const Ref<Sprite>& sprite) { sprites.push_back(sprite); });
        ASSERT_TRUE(RunUntil([&] { return sprites.size() > before; }));
    }
    EXPECT_EQ(sprites[0]->Size(), Vec2(12, 8));
    EXPECT_FALSE(sprites[1]);
}

TEST_F(ScriptHost, PushesABodyAndHearsOfItsContact) {
    LaunchIntoHall();
    Lua(R"(local function Round(name, y)
               local node = SceneObject.Create(name)
               node.position = Vector3(0, y, 0)
               node:AddComponent(CircleCollider2D).radius = 10
               return node
           end
           Round("peg", 50)
           local ball = Round("ball", 0)
           ball.eulerAngles = Vector3(0, 0, 90)
           ball:AddComponent(Body2D).gravityScale = 0
           ball:AddComponent(LuaCollision).luaOnContactBegin2D = function(contact) Hit = contact.node.name end
           CommonInterfaceToLua.Body2DAddRelativeForce(ball, Vector2(5000, 0)))");
    RunSeconds(0.2);
    EXPECT_EQ(Lua("return Hit"), "") << "100 pixels a second, and 30 to go";
    RunSeconds(0.2);
    EXPECT_EQ(Lua("return Hit"), "peg");
}

TEST(RegularReplace, KeepsOnlyOrdinaryCharacters) {
    EXPECT_EQ(CommonInterfaceToLua::RegularReplace("雀神\U0001F600 a\uE000b\u0378c\u27021\u2701"), "雀神 abc1\u2701");
}

}  // namespace
}  // namespace Testing
