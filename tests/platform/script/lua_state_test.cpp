#include "lua_fixture.h"
#include "platform/core/describe.h"
#include "platform/script/lua_pump.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/temp_dir.h"

using namespace Platform;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;
using Testing::RunFrames;

namespace {

struct Bridge : Object {
    Ref<ScriptObject> table;
};

const Bindings kBindings([] {
    Describe<Bridge>("Bridge").Method("Bind", [](Bridge& self, Ref<ScriptObject> table) { self.table = table; });
});

struct LuaStates : Testing::LuaTest {
    LuaStates() {
        pump->state = lua;
        lua->SetThreadHost(pump);
        lua->AddSearchPath(scripts.Path());
    }

    Testing::TempDir scripts;
    Testing::Logged logged;
    Ref<LuaPump> pump = SceneObject::Create()->AddComponent<LuaPump>();
};

TEST_F(LuaStates, LoadScriptsOnlyFromTheirFileSource) {
    scripts.Write("Data/Game.lua", "\xEF\xBB\xBFreturn { Split = function(a, b) return b, nil, a end }");
    scripts.Write("Init.lua", "Hall = { Game = require 'Data.Game' } return 1, 'two'");
    scripts.Write("Broken.lua", "\nreturn +");
    EXPECT_THAT(lua->DoFile("Init.lua"), ElementsAre(Value(1), Value("two")));
    EXPECT_THAT(lua->GetFunction("Hall.Game.Split")->Call({1, "b"}), ElementsAre(Value("b"), Value(), Value(1)));
    EXPECT_TRUE(lua->Require("Data/Game").As<Ref<ScriptObject>>()->IsTable());

    EXPECT_FALSE(lua->GetFunction("Hall.Nothing.Here"));
    EXPECT_THAT(logged.Warnings(), ElementsAre(HasSubstr("Hall.Nothing.Here")));
    EXPECT_THAT(Failure("require 'Broken'"), HasSubstr("Broken:2:"));
    EXPECT_THAT(Failure("require 'ltn12'"), HasSubstr("\"ltn12\" cannot be loaded"));
    EXPECT_THROW(lua->DoFile("../Init.lua"), ScriptError);
    lua->FileSource()->beZip = true;
    EXPECT_THROW(lua->DoFile("Init.lua"), ScriptError);
}

TEST_F(LuaStates, ReadBuiltInScriptsThroughTheResourceLoader) {
    const Testing::TempData data(Testing::TempData::ReadOnly::Empty);
    Files::WriteText(Path(Folders::ReadOnly()) / "Resources/Lua/Data/Game.lua", "return 'built in'");
    lua->SetFileSource(Make<LuaResourceLoader>());
    EXPECT_EQ(lua->Require("Data.Game").ToString(), "built in");
}

TEST_F(LuaStates, OfferJsonAndTheSocketCores) {
    EXPECT_EQ(Eval("return require('cjson').decode('{\"a\":[5]}').a[1], (require('cjson.safe').decode('{'))"), "5 nil");
    lua->OpenSocketCores();
    EXPECT_EQ(Eval("return (require('mime.core').b64('Man')), type(require('socket.core').tcp)"), "TWFu function");
}

TEST_F(LuaStates, StandApartButCanShareTheirTables) {
    const auto other = Make<LuaState>();
    other->DoString("shared = { twice = function(n) return 2 * n end }");
    lua->SetGlobal("borrowed", other->GetTable("shared"));
    EXPECT_EQ(Eval("return shared, borrowed.twice(21)"), "nil 42");
    other->Close();
    EXPECT_EQ(Eval("return borrowed.twice"), "nil");
}

TEST_F(LuaStates, MayBeClosedByTheirOwnScript) {
    lua->SetGlobal("close", Callback([this] { lua->Close(); }));
    const auto results = lua->DoString("close() return 'ran on', {}, (pcall(require, 'More'))");
    EXPECT_THAT(results, ElementsAre(Value("ran on"), Value(), Value(false)));
    EXPECT_THROW(lua->DoString(""), NullError);
    RunFrames();
    EXPECT_THAT(logged.Errors(), IsEmpty());
}

TEST_F(LuaStates, RunThreadsOnThePlatformsWaits) {
    const auto download = Make<Operation>();
    lua->SetGlobal("download", download);
    Eval(R"(
        thread = Runtime.Start(function(first)
            step = first
            Runtime.Wait(0.09) step = "seconds"
            Runtime.Wait(download) step = "operation"
            Runtime.Wait(function() return go end) step = "condition"
            Runtime.Wait(Runtime.Start(Runtime.Wait, Wait.NextFixedStep()))
            error("spilt tea")
        end, "started")
        Runtime.Start(function() Runtime.Wait() step = "not stopped" end):Stop())");
    RunFrames(4);
    EXPECT_EQ(Eval("return step"), "started");
    RunFrames(4);
    EXPECT_EQ(Eval("return step"), "seconds");
    download->Succeed();
    RunFrames(2);
    EXPECT_EQ(Eval("go = true return step, thread.isRunning"), "operation true");
    RunFrames(3);
    EXPECT_EQ(Eval("return step, thread.isRunning"), "condition false");
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("spilt tea")));

    Eval("Runtime.Start(function() while true do Runtime.Wait() end end)");
    lua->Close();
    RunFrames(2);
    EXPECT_THAT(logged.Errors(), SizeIs(1));
}

TEST_F(LuaStates, RaiseFrameEventsPastAFailingListener) {
    Eval(R"(
        local function once() Runtime.Update:Remove(once) error("slipped") end
        Runtime.Update:Add(once)
        Runtime.LateUpdate:Add(function() print("late") end)
        Runtime.Update:Add(function(self, dt) print(self, ("%.2f"):format(dt)) end, "owner")
        Runtime.FixedStep:Add(function() print("fixed") end))");
    RunFrames(2);
    EXPECT_THAT(logged.Infos(), ElementsAre("fixed", "owner\t0.02", "late", "fixed", "owner\t0.02", "late"));
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("slipped")));
}

TEST_F(LuaStates, BindAWindowToItsScriptClass) {
    scripts.Write("UI/Shop.lua", R"(
        local Shop = Engine.class()
        function Shop:OnCreate() self.seen = self.data .. self.objects.n .. self.objects[2] end
        return Shop)");
    const auto window = Make<Bridge>();
    const Value::Array objects{nullptr, "b"};
    const auto table =
        lua->GetFunction("Engine.bind")->CallForValue({window, "UI.Shop", "a", objects}).As<Ref<ScriptObject>>();
    EXPECT_EQ(window->table, table);
    EXPECT_EQ(table->Get("ref"), Value(window));
    EXPECT_EQ(table->Get("seen").ToString(), "a2b");
    EXPECT_EQ(table->Get("objects").Items(), objects);
    EXPECT_TRUE(table->Get("OnDispose").Is<Callback>());
    EXPECT_EQ(Eval("return Runtime.IsIEnumerator({MoveNext = print, getCurrent = print}), Runtime.IsIEnumerator({})"),
              "true false");
}

}  // namespace
