#include <gmock/gmock.h>

#include "platform/core/clock.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "support/logged.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::RunFrames;

struct Runner : Component {
    Routine EachWait(Ref<Operation> operation) {
        Note();
        co_await NextFrame();
        Note();
        co_await EndOfFrame();
        Note();
        co_await NextFixedStep();
        Note();
        co_await Seconds(0.1f);
        Note();
        co_await operation;
        Note();
        co_await Until([&] { return true; });
        Note();
    }

    Routine Count(std::shared_ptr<int> ticks) {
        for (;; ++*ticks) co_await NextFrame();
    }

    Routine Fail() {
        co_await NextFrame();
        throw StateError("broken");
    }

    Routine Recover() {
        try {
            co_await Fail();
        } catch (const StateError&) {
            Note();
        }
        co_await Fail();
        Note();
    }

    Routine DestroyOwner() {
        co_await NextFrame();
        DestroyNow(Node());
        Note();
        co_await NextFrame();
        ADD_FAILURE() << "The routine outlived its owner";
    }

    void Note() { frames.push_back(Clock::FrameCount()); }
    std::vector<int64_t> frames;
};

Ref<Runner> NewRunner() { return SceneObject::Create()->AddComponent<Runner>(); }

TEST(Routines, ResumeWhenEachWaitIsOver) {
    const auto runner = NewRunner();
    const auto operation = Make<Operation>();
    const RoutineHandle handle = runner->StartRoutine(runner->EachWait(operation));
    RunFrames(10);
    operation->Succeed();
    RunFrames();

    EXPECT_THAT(runner->frames, ElementsAre(0, 1, 1, 2, 7, 11, 11));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routines, EndForGoodAndLetGoOfWhatTheyHold) {
    using End = void (*)(Runner&, const RoutineHandle&);
    for (const End end : std::initializer_list<End>{
             [](Runner&, const RoutineHandle&handle) { handle.Stop(); },
             [](Runner&runner, const RoutineHandle&) { DestroyNow(&runner); },
             [](Runner&runner, const RoutineHandle&) {
                 runner.Node()->SetActive(false);
                 runner.Node()->SetActive(true);
             },
         }) {
        const auto runner = NewRunner();
        const auto ticks = std::make_shared<int>();
        const RoutineHandle handle = runner->StartRoutine(runner->Count(ticks));
        runner->SetEnabled(false);
        RunFrames(2);
        end(*runner, handle);
        RunFrames(2);
        EXPECT_EQ(*ticks, 2);
        EXPECT_EQ(ticks.use_count(), 1);
    }
}

TEST(Routines, KeepTheirOwnersMemoryThroughAStepThatDestroysIt) {
    {
        const auto runner = NewRunner();
        runner->StartRoutine(runner->DestroyOwner());
    }
    RunFrames(3);
}

TEST(Routines, PassFailuresOutwardsAndLogWhatEscapes) {
    const Testing::Logged logged;
    const auto runner = NewRunner();
    runner->StartRoutine(runner->Recover());
    RunFrames(3);
    EXPECT_THAT(runner->frames, ElementsAre(1));
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("broken")));
}

TEST(DelayedCalls, FireInScaledTimeEvenWhileInactive) {
    const auto runner = NewRunner();
    runner->CallAfter(0.02f, {runner, &Runner::Note});
    runner->CallRepeating(0.04f, 0.03f, {runner, &Runner::Note});
    runner->Node()->SetActive(false);
    Clock::SetTimeScale(0.5f);
    RunFrames(10);
    runner->CancelCalls();
    RunFrames(10);
    EXPECT_THAT(runner->frames, ElementsAre(2, 4, 7, 10));
}

}  // namespace
}  // namespace Platform
