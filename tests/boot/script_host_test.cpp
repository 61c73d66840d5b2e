/*
 * Checks the bridge between C++ and Lua in both directions: how scripts are found and loaded,
 * which classes they can reach, and how events, enumerators, package downloads and physics
 * contacts get back to them. Most tests launch into the hall first, since that starts the Lua
 * state which Lua() then runs chunks in. Globals set by one chunk stay visible to the next within
 * a test, and results come back as text. Calls that scripts receive are recorded, and TakeCalls
 * returns and empties that record, so each comparison covers just what happened since the last
 * one.
 */
#include <sstream>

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
        // Each entry's bytes are its own name, so a lookup also proves which entry it found.
        cache->cacheBytesFile(name, ToBytes(name));
    }
    const auto loader = Make<LuaLoader>();
    EXPECT_EQ(loader->ReadZipFile("UI/Main/Panel"), ToBytes("Assets.Scripts.Lua.UI.Main.Panel.lua"));
    // Letter case in the path does not matter and a trailing .lua is accepted, but the extension
    // itself is case-sensitive, as the .LUA lookup below shows.
    EXPECT_NO_THROW(loader->ReadZipFile("ui/main/panel.lua"));
    // "items" was cached outside a Lua folder and "notes" is not a .lua file. "A.Lua.lua" has
    // nothing between its folder and its extension, and must not become reachable under the empty
    // name.
    for (const char* missing : {"UI/Main/Panel.LUA", "items", "notes", ""})
        EXPECT_THROW(loader->ReadZipFile(missing), KeyError) << missing;

    // The same loader fails afterwards, so it reads the cache on each call and holds no copies of
    // its own.
    cache->ClearAllCache();
    EXPECT_THROW(loader->ReadZipFile("UI/Main/Panel"), KeyError);
}

TEST_F(ScriptHost, ReadsLooseScriptsInSimulation) {
    content.Open();
    // Set before the manager is initialised, because the mode decides whether there are scripts to
    // cache; here the routine must finish inside StartRoutine, without a frame being run.
    BaseConfigs::Get().packagePlayMode = 0;
    const auto scripts = LuaManager::Instance();
    EXPECT_FALSE(scripts->StartRoutine(scripts->InitLuaManager(scripts, "", false)).IsRunning()) << "nothing to cache";
    EXPECT_EQ(Lua("require('Data.GameData').Greet(Edition) return TakeCalls()"), "Greet(first)");
}

TEST_F(ScriptHost, OffersEveryClassThatHallScriptsRelyOn) {
    // The helpers defined next are Lua globals, so the later chunks can call them by name.
    // Component demands that the node hands back the very object that was added, and Member that
    // Instance and GetInstance agree.
    LaunchIntoHall();
    // Each class is touched the way hall scripts use it.
    Lua(R"lua(
        function Component(class)
            local node = SceneObject.Create("probe")
            local added = node:AddComponent(class)
            return tostring(added ~= nil and node:GetComponent(class) == added)
        end
        function Singleton(class)
            return tostring(class.Instance ~= nil and class.Instance == class.Instance)
        end
        function Member(class)
            local made = class.Instance
            return tostring(made ~= nil and class.GetInstance() == made)
        end
    )lua");
    const auto touches = [](const std::string& name, const std::string& chunk, const std::string& expected) {
        SCOPED_TRACE(name);
        try {
            EXPECT_EQ(Lua(chunk), expected);
        } catch (const std::exception& error) {
            // A Lua error arrives as a C++ exception. Left uncaught, it would end the test at the
            // first broken class and hide the state of those after it.
            ADD_FAILURE() << error.what();
        }
    };
    // A component is added to a scene object and found there again; a singleton answers through its base.
    const struct {
        const char* check;
        // Names are separated by spaces, since the loop below splits them with a string stream.
        const char* classes;
    } kKinds[] = {
        {"Component",
         "AnimatorExtensions BridgeUIBase CommandBufferCapScreen CustomText DropdownExtend EffectControl "
         "EventForward GetSceneObjectLists GuideBase HostUIBase LuaCollision LuaUIBase MJRadarChartHandler "
         "MJVideo MjVideoPlayer ObjectLists PolygonImage RectGuide RectGuideMask ScreenShotComponet "
         "SearchInputField SubscribeButtonGroup UIBase UIImagePerspective"},
        {"Singleton", "AccountData GameInterface NativeManager PluginsManager SDKManager"},
        {"Member",
         "AtlasManager AudioManager AudioManagerWithMixer AudioSourceManager GPS Http RequestUtils "
         "SocketConnect StoreKitMgr VibrateManager"},
    };
    for (const auto& kind : kKinds) {
        std::istringstream classes(kind.classes);
        for (std::string name; classes >> name;) {
            // For UIBase this runs "return Component(UIBase)" and expects the text "true".
            touches(name, std::string("return ") + kind.check + "(" + name + ")", "true");
        }
    }
    // The rest are read or called.
    const struct {
        const char* name;
        const char* chunk;
        // Joined values read as one text: "16" is 1 followed by 6, "35" is 3 followed by 5, and
        // "-13" is -1 followed by 3.
        const char* expected;
    } kRows[] = {
        {"AdInterface", "return Component(AdInterface) .. tostring(AdInterface.IsRewardVideoAdReady())", "truefalse"},
        {"AudioMixerGroupType", "return AudioMixerGroupType.BGM .. AudioMixerGroupType.EFFECT", "16"},
        {"BaseConfigs", "return BaseConfigs.LuaSrcDir", "/AssetsMJ/Scripts/Lua/"},
        {"CommonInterfaceToLua", "return type(CommonInterfaceToLua.getSystemInfo_batteryLevel())", "number"},
        {"Configs", "return string.format('%.3f', Configs.designRatio)", "1.778"},
        {"CustomHeadManager", "return CustomHeadManager.ToBase64String('abc')", "YWJj"},
        {"DataStorage", "DataStorage.SaveBGMVolume(0.25) return DataStorage.GetBgmVolume()", "0.25"},
        {"Events", "return Events.USER_LOGIN_SUCCESS", "USER_LOGIN_SUCCESS"},
        {"GaEventParamAction", "return GaEventParamAction.Click", "click"},
        {"GaEventParamKey", "return GaEventParamKey.Button .. GaEventParamKey.remark", "buttonremark"},
        {"GaEventParamStats", "return GaEventParamStats.Passive", "passive"},
        {"GaManager", "GaManager.SetUserId('7', '') return 'called'", "called"},
        {"GameStates", "return GameStates.LOGIN .. GameStates.TABLE", "35"},
        {"HLConfigs", "return HLConfigs.cdnurl:sub(-1) .. type(HLConfigs.intClientId)", "/number"},
        {"JsonRequestData", "return require('cjson').decode(JsonRequestData('ping'):GetReqCMDStr()).cmd", "ping"},
        {"LoginManager", "LoginManager.setLoginUrl('http://probe') return LoginManager.loginUrl", "http://probe"},
        {"LuaManager", "return Member(LuaManager) .. tostring(LuaManager.Instance.lua ~= nil)", "truetrue"},
        {"VAZizev", "VAZizev.Log('probe') return 'called'", "called"},
        {"Notification", R"lua(
            local heard
            local function hear(arguments) heard = arguments[1] end
            Notification.Listen("probe", hear)
            Notification.Trigger("probe", {"seen"})
            Notification.Remove("probe", hear)
            return heard)lua",
         "seen"},
        {"ThirdSDKEventType", "return ThirdSDKEventType.NATIVE_PAY_CANCEL", "buy_cancel_ret"},
        {"Timer", "return tostring(Timer.GetIsExistTimer(Timer.DelayCallBack(5, function() end).TimerName))", "true"},
        {"TimerEvent", "return Timer.DelayCallBack(5, function() end).TimerSpace", "5"},
        {"UICameraKey", "return UICameraKey.UICamera_1", "1"},
        {"UIEffect", "return UIEffect.GaussianBlur .. UIEffect.OpacityBg", "13"},
        {"UIEventListener", R"lua(
            local node = SceneObject.Create("probe")
            return tostring(UIEventListener.Get(node) == node:GetComponent(UIEventListener)))lua",
         "true"},
        {"UIManager", "return tostring(UIManager.Instance ~= nil)", "true"},
        {"UIType", "return UIType.SceneBg .. UIType.PopUpUI", "-13"},
        {"Util", "return Util.md5('abc')", "900150983cd24fb0d6963f7d28e17f72"},
    };
    // Rows run in the same Lua state as the helpers, which is why some of them call Component or
    // Member too.
    for (const auto& row : kRows) touches(row.name, row.chunk, row.expected);
}

TEST_F(ScriptHost, RelaysBusEventsUntilItIsCleared) {
    LaunchIntoHall();
    // An event may reach scripts under another name, after an extra call, or without its payload:
    // user_info arrives as EVENT_TYPE_SOCKET_SUCCESS, and SubScriptionSuccess drops the "{}" that
    // was sent with it.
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
        // No frame runs in between, so the relay has to happen inside Trigger.
        EXPECT_EQ(TakeCalls(), calls);
    }

    Lua("GameInterface.Instance:DispatchEvent('Dealt', 1, 'two')");
    EXPECT_EQ(TakeCalls(), "DispatchEvent(Dealt,1,two)");

    // Clearing must silence both routes into the scripts: events from the bus and direct calls
    // such as createTip.
    GameInterface::Instance()->ClearLuaFunction();
    Notification::Trigger("schemeStr", {"{}"});
    GameInterface::Instance()->createTip("late", 1);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(ScriptHost, WalksNestedScriptEnumerators) {
    LaunchIntoHall();
    // Over starts before its first item, so MoveNext has to be called before getCurrent. Outer
    // yields the number 7 and then an enumerator with no items.
    Lua(R"(function Over(items)
               local at = 0
               return {MoveNext = function() at = at + 1 return at <= #items end,
                       getCurrent = function() return items[at] end}
           end
           Outer = Over{7, Over{}})");
    const auto lua = LuaManager::Instance()->lua;
    const auto outer = LuaIEnumerator::Create(lua->GetTable("Outer"));
    // Two lookups of one Lua table must give the same wrapper, not a second one over the same
    // position.
    EXPECT_EQ(LuaIEnumerator::Create(lua->GetTable("Outer")), outer);

    ASSERT_TRUE(outer->MoveNext());
    EXPECT_EQ(outer->Current(), Value(7));
    ASSERT_TRUE(outer->MoveNext());
    // A nested table with the enumerator's functions comes out already wrapped; being empty, it
    // ends on its first step.
    EXPECT_FALSE(outer->Current().As<Ref<LuaIEnumerator>>()->MoveNext());
    EXPECT_FALSE(outer->MoveNext());
    // An empty table has no MoveNext to call and is refused on creation, not on first use.
    EXPECT_THROW(LuaIEnumerator::Create(lua->NewTable()), ArgumentError);
}

TEST_F(ScriptHost, FetchesLaterPartsOfThePackageAndLoadsTheirPictures) {
    // The picture's path matches both rules; the count of 1 for "later" below shows that it is
    // tagged as a later part.
    content.SetRules(R"([{"match": "Assets", "tags": ["base"]}, {"match": "Assets/Later", "tags": ["later"]}])");
    content.Write("Assets/Later/tile.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8"/>)");
    content.Pack();
    LaunchIntoHall();

    Lua("Api, Told = CommonInterfaceToLua, Recorder()");
    EXPECT_EQ(Lua("return Api.GetDownCountTags{'later'}"), "1");
    Lua("Api.DownTags({'later'}, function(fraction) Fraction = fraction end, function(ok) Done = ok end)");
    // A bare Lua boolean comes back as "True", unlike the lower-case text that tostring gives in
    // the class checks.
    ASSERT_TRUE(RunUntil([] { return Lua("return Done") == "True"; }));
    EXPECT_EQ(Lua("return Fraction"), "1");
    // With nothing left to fetch, the request finishes within the call and reports no progress.
    Lua("Api.DownTags({'later'}, Told.Progress, Told.Finish)");
    EXPECT_EQ(TakeCalls(), "Finish(true)");

    std::vector<Ref<Sprite>> sprites;
    // The first path asks for a .png although the content holds an .svg, and must still give the
    // 12 by 8 picture. The second is no picture, and its callback must still come, with a null
    // sprite.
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
    // The centres are 50 apart and the radii add up to 20, which leaves a gap of 30. The ball is
    // turned by 90 degrees, so a relative force along x pushes it along y, straight at the peg.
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
    // At 100 pixels a second the ball has covered 20 after the first wait and would reach 40 after
    // this one, past the gap of 30.
    RunSeconds(0.2);
    EXPECT_EQ(Lua("return Hit"), "peg");
}

TEST(RegularReplace, KeepsOnlyOrdinaryCharacters) {
    EXPECT_EQ(CommonInterfaceToLua::RegularReplace("雀神\U0001F600 a\uE000b\u0378c\u27021\u2701"), "雀神 abc1\u2701");
}

}  // namespace
}  // namespace Testing
