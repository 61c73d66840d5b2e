/*
 * Checks the shell's event bus, its log and the Global object that lives across scenes. Events
 * either go out at once through Trigger or wait in a queue that Post fills and Update empties, and
 * Global runs that queue with the frames. The fixture notes the events it hears as text in one
 * list, so a single comparison covers their order, arguments and number. Several tests tear down
 * the bus or Global midway and check what survives.
 */
#include <gmock/gmock.h>

#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/account/variants.h"
#include "fishing/shell/fps.h"
#include "fishing/shell/game_logger.h"
#include "fishing/shell/global.h"
#include "platform/host/host.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "shell_fixture.h"
#include "support/allocations.h"
#include "support/logged.h"

namespace Fish {
namespace {

using namespace Platform;
using namespace Testing;

using FishingBus = ShellTest;
using FishingRoot = ShellTest;

// Listening again moves the listener instead of adding it twice. So "first" is noted after "e 7"
// and only once, and a single Ignore is enough to remove it.
TEST_F(FishingBus, MovesARepeatedListenerToTheEnd) {
    const EventCenter::Listener first = [this](Args) { heard.push_back("first"); };
    EventCenter::Listen("e", first);
    Hear({"e"});
    EventCenter::Listen("e", first);
    EventCenter::Trigger("e", {7});
    EventCenter::Ignore("e", first);
    EventCenter::Trigger("e");
    EXPECT_EQ(heard, (Texts{"e 7", "first", "e"}));
}

TEST_F(FishingBus, FinishesADeliveryThatAListenerTearsDown) {
    const auto target = Make<Object>();
    // The clearing takes effect at once for new deliveries, so the nested Trigger reaches nobody.
    // The running delivery still goes on to the next listener and keeps this one alive: the count
    // is 2, for the local handle and the captured one. Once it ends, the capture is released and 1
    // remains.
    EventCenter::Listen("e", [this, target](Args) {
        EventCenter::inst().ClearAll();
        EventCenter::Trigger("e");
        heard.push_back(ToText(target->HandleCount()));
    });
    Hear({"e"});
    EventCenter::Trigger("e");
    EXPECT_EQ(heard, (Texts{"2", "e"}));
    EXPECT_EQ(target->HandleCount(), 1);
}

TEST_F(FishingBus, RaisesWithoutAllocating) {
    SKIP_UNLESS_ALLOCATIONS_ARE_COUNTED();
    // A name this long would need the heap if it were turned into a string, so a lookup that
    // copies it would be counted.
    constexpr char kName[] = "a name that is too long to be held inside a string";
    size_t count = 0;
    for (int i = 0; i < 4; ++i) EventCenter::Listen(kName, [&](Args args) { count += args.size(); });

    // Listening must have allocated something, which shows that the counter works before it is
    // expected to stay at 0. Four listeners with two arguments each then give 8.
    ASSERT_GT(std::exchange(allocations, 0), 0);
    EventCenter::Trigger(kName, {1, true});
    EventCenter::Trigger("an equally long name that nobody has ever listened to");
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(count, 8u);
}

TEST_F(FishingBus, EndsADeliveryAtTheListenerThatThrows) {
    EventCenter::Listen("bad", [](Args) { throw StateError("broken"); });
    Hear({"bad", "good"});
    EventCenter::Trigger("bad");
    EXPECT_EQ(logged.Errors(), Texts{});
    // With the setting on, Trigger ends the delivery quietly. With it off, the exception reaches
    // whoever triggered the event.
    Global::Get().enableHandleEventException = false;
    EXPECT_THROW(EventCenter::Trigger("bad"), StateError);

    // A posted event has no caller to throw to, so the pump logs the exception and goes on. "good"
    // arrives although "bad" failed before it.
    EventCenter::Post("bad");
    EventCenter::Post("good");
    EventCenter::inst().Update();
    EventCenter::inst().Update();
    EXPECT_EQ(heard, Texts{"good"});
    EXPECT_TRUE(At(logged.Errors(), 0).starts_with("EventCenter exception: StateError: broken\nstacktrace: "));
}

TEST_F(FishingBus, DeliversAPostAtTheSecondPumpToWhoeverListensThen) {
    Global::inst();
    EventCenter::Listen("e", [](Args) { ADD_FAILURE(); });
    // Posting is allowed from another thread. The join makes sure that the event is queued before
    // the first frame runs.
    std::jthread([] { EventCenter::Post("e", {"far"}); }).join();
    RunFrames();
    // Clearing drops the listener but not the waiting event. The first frame has not delivered it,
    // and the second brings it to the listener added in between.
    EventCenter::inst().ClearAll();
    Hear({"e"});
    EXPECT_EQ(heard, Texts{});
    RunFrames();
    EXPECT_EQ(heard, Texts{"e far"});
}

TEST(FishingLog, WritesInformationWarningsAndErrorsAsTheyStandButNoDebugLines) {
    const Logged logged;
    // Has to begin before the first line is written, as the console must show the same lines as
    // the log.
    testing::internal::CaptureStderr();
    GameLogger::Log("debug");
    GameLogger::LogFormat("debug {0}", 1);
    GameLogger::Info("[fish] info");
    GameLogger::InfoFormat("{0} of {1}", 3, "7");
    GameLogger::LogWarning("warning");
    GameLogger::LogWarningFormat("{0:D2}", 5);
    GameLogger::LogError("error");
    GameLogger::LogErrorFormat("{0:f1}", 2.25);
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(logged.Infos(), (std::vector<std::string>{"[fish] info", "3 of 7"}));
    EXPECT_EQ(logged.Warnings(), (std::vector<std::string>{"warning", "05"}));
    // 2.25 lies exactly between 2.2 and 2.3, and the format rounds it away from zero.
    EXPECT_EQ(logged.Errors(), (std::vector<std::string>{"error", "2.3"}));
    for (const char* line : {"[fish] info", "3 of 7", "warning", "05", "error", "2.3"}) {
        EXPECT_THAT(console, testing::HasSubstr(line));
    }
    EXPECT_THAT(console, testing::Not(testing::HasSubstr("debug")));
}

TEST_F(FishingRoot, StartsAfreshOnceDestroyedButKeepsTheSettings) {
    const std::string builtIn = Global::clientId();
    EXPECT_EQ(Split(builtIn, '_').at(1), "5.510");
    EXPECT_TRUE(Scene::Find("Global")->IsPersistent());
    EXPECT_EQ(Screen::GetSettings().targetFrameRate, 40);
    EXPECT_EQ(Global::nextCheckTime(), 900);
    RunFrames(60);
    // The measured rate follows the frames that the test runs, not the target of 40 set above.
    EXPECT_NEAR(FPS::fps1, 50, 0.01);

    Global::SetClientId("other");
    Global::SetCurrentScene("game");
    Global::SetServerUrl("http://kept/");
    // The scene and the client id belong to the object and return to their first values with the
    // next one. The server address is kept in the settings, which outlive it.
    DestroyNow(Scene::Find("Global"));
    EXPECT_EQ(Global::currentScene(), "");
    EXPECT_EQ(Global::clientId(), builtIn);
    EXPECT_EQ(Global::Get().srvUrl, "http://kept/");
}

TEST_F(FishingRoot, LeavesOnceForEachRequest) {
    struct Leaver : SDKInterface {
        void ExitGame(Text name) override { exits.push_back(name); }
        Texts exits;
    };
    const auto sdk = Make<Leaver>();
    FrameworkHost::Instance()->Install(sdk);
    Global::inst();
    // The request is a flag that the next frame uses up, so three frames still make one exit.
    Global::Get().pluginExit = true;
    RunFrames(3);
    EXPECT_EQ(sdk->exits, Texts{"plugin"});
}

TEST_F(FishingRoot, HearsTheHostsChecksOnceAfterATearDownAndAfterAnotherVariant) {
    Global::inst();
    EventCenter::inst().ClearAll();
    DestroyNow(Scene::Find("Global"));
    Global::inst();
    Hear({"EVT_YIDUN_CAPTCHA_RETURN"});
    // Neither the cleared bus, the second Global nor the change of variant may lose the handler or
    // add another one. Emptying the list in each round makes a doubled event visible at once.
    for (int round = 0; round < 2; ++round) {
        Host::Deliver("FrameworkHost", "OnJavaMessage", R"({"cmd": "yidun_captcha_return"})");
        RunFrames();
        EXPECT_EQ(std::exchange(heard, {}).size(), 1u);
        FrameworkHost::Instance()->InitHWSdkInterface();
    }
}

// The first change of state is swallowed, so of true, false, true just the last two are heard.
TEST_F(FishingRoot, AnnouncesPausesFromTheSecondOn) {
    FrameworkHost::Instance();
    Hear({"APPLICATION_PAUSE"});
    for (const bool isPaused : {true, false, true}) FrameLoop::SetPaused(isPaused);
    EXPECT_EQ(heard, (Texts{"APPLICATION_PAUSE 0", "APPLICATION_PAUSE 1"}));
}

}  // namespace
}  // namespace Fish
