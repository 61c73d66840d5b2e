/*
 * Checks the timed actions that move, scale, turn and call back on scene objects, alone or nested
 * in sequences, spawns and repeats. A tree is either given to GActionManager, which steps it as
 * frames run, or driven directly through StartWithTarget and Step. Callbacks made by Note write to
 * heard, which shows their order, while the target's transform shows how far each motion got. An
 * action's first step takes no time, and the expected positions depend on that.
 */
#include "fishing/table/table_test.h"
#include "platform/ui/label.h"

namespace Testing {
namespace {

class ActionTree : public TableTest {
protected:
    using A = GAction;

    A::Handle Note(std::string text) {
        // The text is copied into the callback, which runs long after this call has returned.
        return A::CallFunc([this, text] { heard.push_back(text); });
    }
    /// Runs it up to its first step, which takes no time.
    A::Handle Begin(A::Handle action) {
        GActionManager::Run(target, action);
        GActionManager::Update();
        return action;
    }

    Ref<SceneObject> target = SceneObject::Create();
};

TEST_F(ActionTree, SequencesAndSpawnsKeepTheirTimes) {
    const auto tree = A::Sequence({A::MoveBy(1, {4, 0}), Note("a"),
                                   A::Spawn({A::ScaleTo(1, 3, 3, 3), A::MoveBy(3, {0, 6}), Note("b")}), Note("c")});
    // The clone is made before the original runs, and each gets a fresh target. Both must give the
    // same results, so they may share no progress.
    for (const A::Handle& action : {A::Handle(tree), tree->Clone()}) {
        target = SceneObject::Create();
        heard.clear();
        Begin(action);
        Pass(0.75);
        EXPECT_EQ(heard, Texts{});
        Pass(0.75);
        // After 1.5 seconds the first move is over and the spawn is half a second old: the scale
        // is halfway from 1 to 3, and y is 0.5 / 3 of 6, which is 1.
        EXPECT_EQ(heard, (Texts{"a", "b"}));
        EXPECT_TRUE(Near(target->LocalPosition(), {4, 1, 0}));
        EXPECT_TRUE(Near(target->LocalScale(), Vec3(2)));
        Pass(2.25);
        // A spawn lasts as long as its longest part, here from second 1 to 4, so at 3.75 "c" is
        // still to come.
        EXPECT_FALSE(action->IsDone());
        Pass(1);
        EXPECT_EQ(heard, (Texts{"a", "b", "c"}));
        EXPECT_TRUE(Near(target->LocalPosition(), {4, 6, 0}));
    }
    EXPECT_THROW(A::Sequence({}), ArgumentError);
}

TEST_F(ActionTree, EveryCallFiresOnce) {
    for (const A::Handle& action : std::vector<A::Handle>{
             Note("a"), Note("b"), A::Sequence({Note("c")})->Clone(), A::Spawn({Note("d"), Note("e")}),
             A::Sequence({A::DelayTime(0.01f), Note("f"), A::DelayTime(0.01f), Note("g")})}) {
        GActionManager::Run(target, action);
    }
    Pass(2);
    EXPECT_EQ(heard, (Texts{"a", "b", "c", "d", "e", "f", "g"}));
}

TEST_F(ActionTree, RepeatCompletesExactlyItsCount) {
    // The frames are shorter than, equal to and much longer than one round of 1/30 second. At 0.25
    // a single frame spans seven and a half rounds, so leftover time has to pass into the next
    // round without adding or losing one.
    for (const double frame : {0.007, 1.0 / 30, 0.25}) {
        for (const uint32_t times : {0, 1, 3, 6, 7, 55}) {
            SCOPED_TRACE(fmt::format("{} times, frames of {}", times, frame));
            heard.clear();
            target = SceneObject::Create();
            const auto repeat = Begin(A::Repeat(A::Sequence({A::MoveBy(1 / 30.f, {1, 0}), Note("x")}), times));
            // Even 55 rounds take only about 1.83 seconds, so 2.2 is enough in every case.
            for (double time = 0; time < 2.2; time += frame) FrameLoop::Step(frame);
            EXPECT_TRUE(repeat->IsDone());
            EXPECT_EQ(heard.size(), times);
            EXPECT_NEAR(target->LocalPosition().x, times, 1e-3);
        }
    }
}

TEST_F(ActionTree, RepeatOfAnInstantActionRunsOnceLess) {
    // Unlike the timed sequence above, a bare instant action runs one time fewer than asked. A
    // count of 0 has to stay 0 and not wrap round to a huge unsigned number.
    for (const auto& [times, runs] : {std::pair{0u, 0u}, {1, 0}, {4, 3}}) {
        heard.clear();
        Begin(A::Repeat(Note("x"), times)->Clone());
        Pass(1);
        EXPECT_EQ(heard.size(), runs);
    }
}

TEST_F(ActionTree, ANumberRollsToExactlyItsEnd) {
    const auto label = target->AddComponent<Label>();
    // The roll takes three steps over half a second. A third of 1,000 is added each time and the
    // fraction is cut, giving 1,333 and 1,666, but the last step must land on 2,000 exactly.
    Utils::RollNumber(0.5f, label, 1000, 2000, 3);
    for (int frame = 0; frame < 100; ++frame) {
        FrameLoop::Step(0.01);
        // Only changes are kept; the first entry is the label's empty text before the roll begins.
        if (heard.empty() || heard.back() != label->Text()) heard.push_back(label->Text());
    }
    EXPECT_EQ(heard, (Texts{"", "1,333", "1,666", "2,000"}));
}

TEST_F(ActionTree, RepeatForeverCarriesItsOvershoot) {
    const auto spin = A::RepeatForever(A::RotateBy(1, 100));
    spin->StartWithTarget(target);
    // However long it is, the first step counts as no time. The next one of 1.5 seconds finishes a
    // full turn of 100 degrees and carries the other half second into the second.
    spin->Step(9);
    spin->Step(1.5f);
    EXPECT_FLOAT_EQ(target->LocalEulerAngles().z, 150);
    EXPECT_FALSE(spin->IsDone());

    const auto wheel = SceneObject::Create();
    GActionManager::Run(wheel, spin->Clone());
    Pass(2.75);
    // The first frame of a quarter second only starts the action, so 2.75 seconds turn the wheel
    // by 250 degrees, not 275.
    EXPECT_NEAR(wheel->LocalEulerAngles().z, 250, 1e-3);
    Pass(1);
    EXPECT_NEAR(wheel->LocalEulerAngles().z, 350, 1e-3);
}

TEST_F(ActionTree, StoppingSparesWhatHasNotStarted) {
    const auto sideways = Begin(A::MoveBy(9, {9, 0}));
    GActionManager::Run(target, A::MoveBy(9, {0, 9}));
    // Only the move that has begun is stopped. The upward one is still waiting, so it runs on and
    // has risen by 1 after its timeless first frame.
    GActionManager::StopAll(target);
    Pass(1.25);
    EXPECT_TRUE(Near(target->LocalPosition(), {0, 1, 0}));
    // Just the test's own handle is left, so the manager has let go of the stopped action.
    EXPECT_EQ(sideways->HandleCount(), 1);
}

TEST_F(ActionTree, CallbacksMayRunStopDestroyAndClear) {
    const auto other = SceneObject::Create();
    GActionManager::Run(target, A::CallFunc([&] {
                            // Adding this many actions from inside a callback makes the manager's
                            // list grow while it is being stepped.
                            for (int i = 0; i < 40; ++i) GActionManager::Run(SceneObject::Create(), A::DelayTime(1));
                            GActionManager::Run(target, Note("next frame"));
                            // This ends "stopped", which started in the same update, but spares
                            // "next frame", which was only just added.
                            GActionManager::StopAll(target);
                        }));
    GActionManager::Run(target, Note("stopped"));
    GActionManager::Run(other,
                        A::Sequence({A::CallFunc([&] { DestroyNow(other); }), A::MoveBy(1, {1, 1}), Note("gone")}));
    Pass(3);
    EXPECT_EQ(other->HandleCount(), 1);

    GActionManager::Run(target, A::CallFunc([&] {
                            // Clearing drops "cleared", yet an action added afterwards in the same
                            // callback must survive.
                            GActionManager::ClearAll();
                            GActionManager::Run(target, Note("after clearing"));
                        }));
    GActionManager::Run(target, Note("cleared"));
    Pass(1);
    EXPECT_EQ(heard, (Texts{"next frame", "after clearing"}));
    EXPECT_EQ(logged.Errors(), Texts{});
}

TEST_F(ActionTree, AFailingActionIsLoggedAndDropped) {
    // The error comes in the first step and ends the whole action. If it were kept, three seconds
    // of a repeat would log it again, and the action after it must run all the same.
    GActionManager::Run(target,
                        A::RepeatForever(A::Sequence({A::CallFunc([] { throw Error("jam"); }), A::DelayTime(1)})));
    GActionManager::Run(target, Note("next"));
    Pass(3);
    EXPECT_EQ(heard, Texts{"next"});
    ASSERT_EQ(logged.Errors().size(), 1u);
    EXPECT_TRUE(logged.Errors()[0].starts_with("GActionManager exception: jam\nstacktrace: "));
}

}  // namespace
}  // namespace Testing
