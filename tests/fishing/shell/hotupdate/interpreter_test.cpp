/*
 * Runs Lua rules in an interpreter domain and checks the bridge in both directions: scripts
 * calling the shell, and the shell calling functions that scripts hand over. A fresh domain offers
 * none of the shell's names until HotUpdateRegister::Register has run, so the tests that use them
 * register first. Script functions come back as delegates or adapted objects, which the shell then
 * calls like its own.
 */
#include <gtest/gtest.h>

#include "fishing/config/ondemand/bosses.h"
#include "fishing/shell/boot/resource_events.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/hotupdate/interpreter/adaptors.h"
#include "platform/script/script_error.h"
#include "support/frames.h"
#include "support/logged.h"

namespace Testing {
namespace {

using namespace Fish;
using namespace Platform;

class Interpreter : public testing::Test {
protected:
    ~Interpreter() override { DestroyNow(domain); }

    // Names the chunk "rules" and hands back the first value it returns.
    Value Run(std::string_view chunk) const { return At(domain->Lua()->DoString(chunk, "rules"), 0); }

    Ref<InterpreterDomain> domain = Make<InterpreterDomain>();
    Logged logged;
};

TEST_F(Interpreter, OffersScriptsOnlyWhatIsRegistered) {
    // The first row truncates: 7.9 / 2 is 3.95 and 7 / 2 is 3.5, and either would round to 4, but
    // the delegate's int result is 3.
    const std::pair<const char*, Value> cases[] = {
        {"return Domain:Callback('int(int, int)', function(a, b) return a / b end)(7.9, 2)", 3},
        {"return Domain:Convert('TouchListener.Callback1', function(p) return p.x > p.y end)({x = 2, y = 1})", true},
        {"return (Vector3(1, 2, 3) * 2).z", 6},
        {"return Domain:Adapt('FloatComparer', {Compare = function(self, a, b) return b - a end}):Compare(1, 3)", 2},
        {"return Domain:Adapt('Comparable', {className = 'Rules.Rank'}):ToString()", "Rules.Rank"},
        {"return require('cjson').encode({1})", "[1]"},
    };
    // This loop has to come before the registration. It proves that the chunks work later because
    // of it, and not because Lua knows the names anyway.
    for (const auto& row : cases) EXPECT_THROW(Run(row.first), ScriptError) << row.first;
    HotUpdateRegister::Register(domain);
    for (const auto& [chunk, result] : cases) EXPECT_EQ(Run(chunk), result) << chunk;
}

TEST_F(Interpreter, RunsAModuleThatCallsTheShellAndIsCalledBack) {
    HotUpdateRegister::Register(domain);
    // Start keeps a listener that stores the coins and starts an enumerator on the owner. Its
    // first MoveNext yields the current value 1, a wait of one second, and its second logs the
    // payout and ends.
    Run(R"lua(
        HotGame = { Main = {} }
        function HotGame.Main.Start(owner)
            EventCenter.Listen("CATCH", Domain:Callback("(array)", function(args) coins = args[1] end))
            local payout = { steps = 0, getCurrent = function(self) return 1 end }
            function payout:MoveNext()
                self.steps = self.steps + 1
                if self.steps < 2 then return true end
                Log.Warning("paid " .. coins)
                return false
            end
            Domain:Adapt("Enumerator", payout):StartOn(owner)
        end
        return true)lua");
    const HotUpdateStaticMethod start(domain, "HotGame.Main", "Start", 1);
    EXPECT_THROW(start.Invoke(), IndexError);
    // The parameter count is part of the lookup. Start takes one parameter, so asking for none
    // finds no method, and the call fails.
    EXPECT_THROW(HotUpdateStaticMethod(domain, "HotGame.Main", "Start", 0).Invoke(), NullError);

    start.Invoke({SceneObject::Create()->AddComponent<Component>()});
    EventCenter::Trigger("CATCH", {50});
    // The payout is due after one second: nothing may be logged by 0.9, and one warning must be
    // there by 1.1.
    RunSeconds(0.9);
    const size_t before = logged.Warnings().size();
    RunSeconds(0.2);
    ASSERT_EQ(logged.Warnings().size(), before + 1);
    EXPECT_TRUE(logged.Warnings().back().starts_with("paid 50\n" + std::string(71, '-') + "\nstack traceback:"));
    EXPECT_TRUE(Contains(logged.Warnings().back(), ":9:")) << logged.Warnings().back();
}

TEST_F(Interpreter, LetsACallbackReadTheRowsAndMessagesThatItIsGiven) {
    HotUpdateRegister::Register(domain);
    using Music = Config::CfgGameMusic::MusicData;
    const auto compare =
        Run("return Domain:Convert('Comparison<MusicData>', function(a, b) return a.priority - b.priority end)")
            .As<Delegate<int32_t(std::shared_ptr<Music>, std::shared_ptr<Music>)>>();
    EXPECT_EQ(compare(std::make_shared<Music>(Music{.priority = 7}), std::make_shared<Music>(Music{.priority = 2})), 5);

    using Failed = ResourceEventMessageDefine::WebFileDownloadFailed;
    const auto hear = Run("return Domain:Callback('(EventMessage)', function(message) failed = message.Name end)")
                          .As<Delegate<void(std::shared_ptr<EventMessage>)>>();
    // The delegate passes the base type EventMessage, yet the script can read Name, which belongs
    // to the message inside.
    hear(std::make_shared<BootMessage<Failed>>(Failed{"reef.bundle"}));
    EXPECT_EQ(Run("return failed"), Value("reef.bundle"));
}

// The script's CompareTo takes nothing besides self, so a lookup with one parameter counts as
// missing. The first call throws and later ones answer None, which keeps a method that runs often
// from failing each time. With the last argument true nothing is thrown, and the caller is told to
// run the base instead.
TEST_F(Interpreter, ReportsAMissingMethodOnceUnlessItsBaseStandsIn) {
    const auto rank = Run("return {className = 'Rules.Rank', baseName = 'Comparable', CompareTo = function(self) end}")
                          .As<Ref<ScriptObject>>();
    AdaptMethod required(domain, rank, "CompareTo", 1);
    try {
        required.Invoke({1});
        FAIL();
    } catch (const KeyError& error) {
        EXPECT_STREQ(error.what(), "Can't find the hotfix method: Rules.Rank.CompareTo:Comparable, paramCount=1");
    }
    EXPECT_TRUE(required.Invoke({1}).IsNone());

    AdaptMethod optional(domain, rank, "CompareTo", 1, true);
    EXPECT_TRUE(optional.Invoke({1}).IsNone());
    EXPECT_TRUE(optional.ShouldInvokeBase());
}

}  // namespace
}  // namespace Testing
