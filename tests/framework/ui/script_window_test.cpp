/*
 * Runs scripted windows through opening, closing, reuse and destruction, and checks the order in
 * which scripts hear of it. The fixture connects the framework's script ports to a Lua state,
 * where Tell adds words to a global story that Told returns and clears. Windows and script
 * registrations are set up before Start, and an opening that loads something is complete only
 * after FinishLoads.
 */
#include <thread>

#include "framework/core/timer.h"
#include "framework/events/notification.h"
#include "framework/ui/bridge_ui_base.h"
#include "framework/ui/lua_ui_base.h"
#include "platform/script/lua_state.h"
#include "platform/ui/canvas.h"
#include "window_test.h"

using namespace Platform;
using namespace VelKit;
using testing::HasSubstr, testing::IsEmpty;
using Testing::RunFrames;

namespace {

class ScriptWindows : public Testing::WindowTest {
protected:
    ScriptWindows() {
        lua->DoString(R"(
            story = ''
            function Tell(...) story = story .. table.concat({...}, ':') .. ' ' end)");
        auto& scripts = FrameworkPorts::Get().scripts;
        // The global is looked up at the call, so a case can define LuaUIConfig at any time before
        // Start.
        scripts.windowRegistry = [this] { return lua->GetGlobal("LuaUIConfig"); };
        scripts.bindWindow = [this](const Ref<BridgeUIBase>& window) {
            return lua->GetFunction("Engine.bind")->CallForValue({window, window->LuaClass, window->SerializeData});
        };
        scripts.callWindowHook = [this](WindowHook hook, const Ref<LuaUIBase>& window, const Value& parameter) {
            // The names are indexed by the hook's number and must stay in the order of WindowHook.
            constexpr const char* kNames[] = {"create", "activate", "start", "deactivate", "dispose", "param"};
            lua->GetFunction("Tell")->Call(
                {kNames[static_cast<int>(hook)], window->luaScriptPath + parameter.ToString()});
        };
    }

    /// What the scripts have told since the last call, once the chunk has run.
    std::string Told(const std::string& chunk = "") {
        // The chunk runs first, so what it tells is part of the answer. It must not end in a
        // return, since more statements follow it.
        return lua->DoString(chunk + " local told = story; story = ''; return told").at(0).ToString();
    }

    Ref<LuaState> lua = Make<LuaState>();
};

TEST_F(ScriptWindows, ATableHearsOfItsWindowsLife) {
    AddWindow("Shop", R"("BridgeUIBase": {"uiType": "PopUpUI", "LuaClass": "Shop"},
                         "UIObjects": {"NameList": ["ui_title"], "ObjectList": ["title"]})",
              R"({"name": "title"})");
    // The update callback counts only while it receives the window's own table. The trigger inside
    // OnDispose checks that the table's listeners are gone by then, as "news:too:late" would
    // otherwise appear.
    Told(R"(
        Shop = Engine.class()
        for _, hook in ipairs{'OnStart', 'OnActivate', 'OnDeactivate'} do Shop[hook] = function() Tell(hook) end end
        function Shop:OnCreate()
            shop = self
            Tell('OnCreate', self.ref.ui_title.name)
            Notification.Listen('news', function(args) Tell('news', args[1], args[2]) end, self)
        end
        function Shop:SetParam(param)
            Tell('SetParam', param.tab)
            self.ref:RegisterUpdate(1, function(table) ticks = table == self and (ticks or 0) + 1 end)
        end
        function Shop:OnDispose() Notification.Trigger('news', 'too', 'late') Tell('OnDispose') end)");
    Start();

    Told("UIManager.OpenUIAsyn('Shop', function(window) Tell('opened', window.UIName) end, {tab = 2})");
    FinishLoads();
    // The parameter arrives after activation and before the opener's callback. OnStart waits for a
    // later frame.
    EXPECT_EQ(Told(), "OnCreate:title OnActivate SetParam:2 opened:Shop OnStart ");
    const Window shop = UIManager::GetLastUI(UIType::PopUpUI);
    ASSERT_TRUE(shop && shop->UIName() == "Shop");
    EXPECT_EQ(shop->Node()->GetComponent<Canvas>()->SortingOrder(), 2000);
    // A single table is taken as the argument list itself, so both calls reach the listener in the
    // same form.
    EXPECT_EQ(Told("Notification.Trigger('news', {1, 2}) Notification.Trigger('news', 3, 4)"), "news:1:2 news:3:4 ");

    Told("ticks = 0");
    RunFrames(3);
    EXPECT_EQ(Told("UIManager.CloseUI(shop)"), "OnDeactivate ");
    // Closing hides the window and keeps it for reuse. It is no longer the last one of its type.
    EXPECT_TRUE(UIManager::GetHideUI("Shop") == shop && !UIManager::GetLastUI(UIType::PopUpUI));
    RunFrames(3);
    // Six frames have passed, but the update stopped at the closing, so three ticks were counted.
    // Disposal follows in the next frame.
    EXPECT_EQ(Told("Tell(ticks) UIManager.DestroyUI('Shop')"), "3 ");
    RunFrames();
    EXPECT_EQ(Told(), "OnDispose ");
    EXPECT_THAT(logged.Errors(), IsEmpty());
}

TEST_F(ScriptWindows, AnUnboundWindowTellsNothingUntilAScriptBindsATable) {
    AddWindow("Plain", R"("BridgeUIBase": {"uiType": "PopUpUI"})");
    Told(R"(
        Plain = Engine.class()
        for _, hook in ipairs{'OnActivate', 'OnDeactivate', 'OnDispose'} do
            Plain[hook] = function(self) Tell(hook, tostring(self == plain)) end
        end
        function Plain:SetParam(param) Tell('SetParam', param) end)");
    Start();

    EXPECT_EQ(Told("UIManager.OpenUIAsyn('Plain', function(window) shown = window end, 5)"), "");
    FinishLoads();
    // Binding after the opening does not replay the activation or the parameter 5. From then on
    // the hooks are called with this very table.
    EXPECT_EQ(Told("plain = setmetatable({}, {__index = Plain}) shown:Bind(plain) UIManager.CloseUI(shown)"),
              "OnDeactivate:true ");
    // The hidden window is used again, so the hooks run at once without another load.
    EXPECT_EQ(Told("UIManager.OpenUIAsyn('Plain', nil, 6)"), "OnActivate:true SetParam:6 ");
    // The window is still open, so destroying it deactivates it before it is disposed of.
    Told("UIManager.DestroyUI(shown)");
    RunFrames();
    EXPECT_EQ(Told(), "OnDeactivate:true OnDispose:true ");
    EXPECT_THAT(logged.Errors(), IsEmpty());
}

TEST_F(ScriptWindows, FunctionsHearOfWindowsAndRecyclableOnesOutliveTheirParent) {
    AddWindow("List", R"("UIBase": {"uiType": "NormalUI"})");
    AddTemplate("Row", R"("LuaUIBase": {"isRecycleFlag": true})");
    // Row is a good entry, List clashes with the window already registered and Short lacks its
    // second part. The errors are compared without order because a Lua table has none.
    Told("LuaUIConfig = {Row = {'Assets/UI/Row.template', 'row'}, List = {'elsewhere', 'list'}, Short = {'path'}}");
    Start();
    EXPECT_THAT(logged.Errors(),
                testing::UnorderedElementsAre(HasSubstr("List is registered twice"), HasSubstr("Short")));

    const Window list = Open("List");
    UIManager::OpenUIToParent(
        "Row", list->Node(), [this](const Window&) { lua->GetFunction("Tell")->Call({"opened"}); }, 7);
    FinishLoads();
    // Only the param hook carries a value, so the 7 is appended to the script path "row".
    EXPECT_EQ(Told(), "create:row activate:row param:row7 opened start:row ");

    // The recyclable row must be moved out to the pool before its parent goes. It is deactivated
    // but not disposed of.
    list->DestroyUI();
    RunFrames();
    EXPECT_EQ(Told(), "deactivate:row ");
    const Window row = UIManager::GetHideUI("Row");
    EXPECT_EQ(row->Node()->Parent()->Name(), "rootPool");
    // Opening it again returns the same window, hence no second create below.
    EXPECT_TRUE(Open("Row") == row);

    UIManager::ReleaseAllMJUIs();
    RunFrames();
    EXPECT_EQ(Told(), "activate:row deactivate:row dispose:row ");
}

TEST_F(ScriptWindows, RecyclableOnesLeaveNothingBehindWhenTheSceneTakesTheirParent) {
    AddWindow("List", R"("UIBase": {"uiType": "NormalUI"})");
    AddWindow("Row", R"("LuaUIBase": {"isRecycleFlag": true})");
    Start();
    for (const bool wholeScene : {false, true}) {
        const Window list = Open("List");
        UIManager::OpenUIToParent("Row", list->Node());
        FinishLoads();
        // The node is destroyed directly, not through the manager. With the list alone gone, Row
        // must open again. With the root gone it cannot, and the manager must not keep a dead
        // entry.
        DestroyNow(wholeScene ? root : list->Node());
        EXPECT_EQ(static_cast<bool>(Open("Row")), !wholeScene);
    }
    EXPECT_FALSE(UIManager::IsExitUI("Row"));
    EXPECT_THAT(logged.Errors(), IsEmpty());
}

TEST_F(ScriptWindows, ScriptsHearOfAnotherThreadsRaiseAtTheNextPump) {
    int hostHeard = 0;
    Notification::Listen("beat", [&](Args) { ++hostHeard; });
    Told(R"(
        local function Hear(args) Tell('beat', args[1]) end
        Notification.Listen('beat', Hear, {})
        Notification.Listen('beat', Hear))");

    // The host's listener runs on the raising thread, and the join makes its count readable here.
    // Script listeners have to wait, since a Lua state must not be entered from two threads at
    // once.
    std::jthread([] { Notification::Trigger("beat", {1}); }).join();
    EXPECT_EQ(hostHeard, 1);
    EXPECT_EQ(Told(), "");
    Notification::Update();
    EXPECT_EQ(Told(), "beat:1 beat:1 ");
    // The pump serves the waiting scripts and does not call the host a second time.
    EXPECT_EQ(hostHeard, 1);

    // After the clearing, one of the two script listeners is left, and the host's is not touched.
    EXPECT_EQ(Told("Notification.ClearLuaAllEvent() Notification.Trigger('beat', 2)"), "beat:2 ");
    EXPECT_EQ(hostHeard, 2);
}

TEST_F(ScriptWindows, ScriptsReachTheOverloadsTheyMean) {
    // A number in second place is a repeat count, while a boolean says whether to ignore the time
    // scale and leaves the count at -1. Destroying the named timer leaves two. Random excludes its
    // upper bound, so 4 to 5 gives 4. Assigning to PointerExit drops the earlier listener, and
    // AddListener then adds to the assigned one.
    EXPECT_EQ(Told(R"(
        local function None() end
        local function Describe(timer) Tell(timer.RepeatCount, tostring(timer.IsIgnoreTimeScale)) end
        Describe(Timer.CallBackOfIntervalTimer(1, 3, None))
        Describe(Timer.CallBackOfIntervalTimer(1, true, None))
        Describe(Timer.CallBackOfIntervalTimer(1, false, 'named', None))
        Timer.DestroyTimer('named', false)
        Tell(#Timer.TimerEvents, Util.Random(4, 5), Util.Int('12'), Util.GetCmdAction{cmd = 'game'})

        local listener = UIEventListener.Get(SceneObject.Create('card'))
        listener.PointerExit:AddListener(function() Tell('replaced') end)
        listener.PointerExit = function(object) Tell(object.name) end
        listener.PointerExit:AddListener(function() Tell('added') end)
        listener:OnPointerExit(nil))"),
              "3:false -1:true -1:false 2:4:12:game card added ");
}

}  // namespace
