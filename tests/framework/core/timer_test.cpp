/*
 * Drives the timers and the frame and time waits with frames of chosen length, and records which
 * callbacks ran as a string of letters. Each callback appends its letter to a string shared
 * through the fixture, so one comparison shows both which ones fired and in what order.
 */
#include "framework/core/timer.h"

#include <gmock/gmock.h>

#include "framework/core/wait_time_manager.h"
#include "platform/core/clock.h"
#include "support/frames.h"
#include "support/logged.h"

using namespace Platform;
using namespace VelKit;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

struct Timers : testing::Test {
    Callback Say(char letter) {
        return [this, letter] { said += letter; };
    }

    /// What the timers say in one frame of that length.
    std::string Pump(double seconds) {
        Clock::BeginFrame(seconds);
        Timer::Update();
        // Hands over the letters and empties the string, so each call reports its own frame alone.
        return std::exchange(said, {});
    }

    std::string said;
};

TEST_F(Timers, FireAsOftenAsTheirCountSaysAndAtMostOnceAFrame) {
    Timer::DelayCallBack(0.1f, Say('o'));
    Timer::CallBackOfIntervalTimer(0.1f, false, 2, "twice", Say('t'));
    Timer::CallBackOfIntervalTimer(0.1f, Say('f'));

    EXPECT_EQ(Pump(0.06), "");
    // The 0.36 s gone by cover three intervals of 0.1 s, yet each timer fires once. The surplus is
    // dropped too: had 0.06 s been carried over, "f" would fire in the next frame, which stays
    // silent.
    EXPECT_EQ(Pump(0.3), "otf");
    // The reset also gives back the count: "twice" has fired once already and still fires two more
    // times below.
    Timer::ResetTimer("twice");
    EXPECT_EQ(Pump(0.06), "");
    EXPECT_EQ(Pump(0.06), "tf");
    EXPECT_EQ(Pump(0.2), "tf");
    EXPECT_EQ(Pump(0.2), "f");
    EXPECT_THROW(Timer::GetTimer("twice"), Error);
}

TEST_F(Timers, OnlyUnscaledOnesRunWhileTimeStandsStill) {
    Clock::SetTimeScale(0);
    Timer::DelayCallBack(0.1f, Say('s'));
    Timer::DelayCallBack(0.1f, true, Say('u'));
    EXPECT_EQ(Pump(0.2), "u");
}

TEST_F(Timers, NoneIsSkippedOrRepeatedWhenCallbacksChangeTheList) {
    const Testing::Logged logged;
    Timer::CallBackOfIntervalTimer(0, false, "doomed", Say('a'));
    Timer::CallBackOfIntervalTimer(0, false, "doomed", [&] {
        // Removes all three timers of this name while the list is being walked: the first has
        // fired, the second is running and the last, "x", must not get its turn. The timer added
        // next still fires in this same frame, after "b".
        Timer::DestroyTimer("doomed");
        Timer::DelayCallBack(0, Say('n'));
    });
    Timer::CallBackOfIntervalTimer(0, Say('b'));
    Timer::CallBackOfIntervalTimer(0, false, "doomed", Say('x'));
    Timer::DelayCallBack(0, [] { throw StateError("broken timer"); });

    EXPECT_EQ(Pump(0.02), "abn");
    EXPECT_EQ(Pump(0.02), "b");
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("broken timer")));

    Timer::DestroyAllTimer(true);
    // The timer fires once more after being destroyed, and the list is empty only after this
    // frame.
    EXPECT_EQ(Pump(0.02), "b");
    EXPECT_THAT(Timer::TimerEvents(), IsEmpty());
}

TEST_F(Timers, WaitsCountFramesOrSecondsAndCanBeCancelled) {
    WaitTimeManager::WaitFrame(0, Say('0'));
    WaitTimeManager::WaitFrame(2, Say('2'));
    WaitTimeManager::WaitTime(0.5f, Say('t'));
    RoutineHandle cancelled = WaitTimeManager::WaitTime(0.1f, Say('x'));
    WaitTimeManager::CancelWait(cancelled);
    // Cancelling a wait a second time must do no harm.
    WaitTimeManager::CancelWait(cancelled);

    Testing::RunFrames(1);
    EXPECT_EQ(said, "0");
    Testing::RunFrames(1);
    EXPECT_EQ(said, "02");
    Testing::RunSeconds(0.5);
    EXPECT_EQ(said, "02t");
}

}  // namespace
