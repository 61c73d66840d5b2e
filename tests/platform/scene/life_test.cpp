/*
 * Checks when the hooks of a component run and what destruction does to them. Probe writes each
 * hook it receives into a shared journal, and TakeJournal returns the entries since it was last
 * called, so each expected string covers just the steps in between. A probe can also run an action
 * from inside a chosen hook, which the tests use to destroy, reparent or throw at awkward moments.
 */
#include <gmock/gmock.h>

#include "platform/scene/frame_loop.h"
#include "platform/scene/probe.h"
#include "support/frames.h"
#include "support/logged.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::RunFrames;

TEST(Life, RunsTheHooksInOrder) {
    const auto probe = Probe::On("a");
    EXPECT_EQ(Probe::TakeJournal(), "a.create a.enable");
    RunFrames(2);
    // Start comes once, just before the first update, and the first frame has no fixed step.
    EXPECT_EQ(Probe::TakeJournal(), "a.start a.update a.late a.fixed a.update a.late");

    probe->SetEnabled(false);
    RunFrames();
    probe->SetEnabled(true);
    Destroy(probe->Node());
    // Destroy only marks the object. It lives through one more frame, and its last hooks come at
    // the end of that frame.
    EXPECT_TRUE(probe);
    RunFrames(2);
    // The frame spent disabled leaves no entry, and enabling again does not repeat start.
    EXPECT_EQ(Probe::TakeJournal(), "a.disable a.enable a.fixed a.update a.late a.disable a.destroy");
    EXPECT_FALSE(probe);
}

TEST(Life, CreatesAnInactiveObjectWhenItIsFirstActivated) {
    const auto root = SceneObject::Create("root");
    root->SetActive(false);
    const auto parent = Probe::On("a", root);
    Probe::On("b", parent->Node());
    // Inactive in its own right, so activating the root does not create it, and it gets no destroy
    // hook later either.
    Probe::On("never", root)->Node()->SetActive(false);
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "");

    root->SetActive(true);
    EXPECT_EQ(Probe::TakeJournal(), "a.create a.enable b.create b.enable");
    DestroyNow(root);
    // The whole tree is disabled before any of it is destroyed, so a disable hook can still rely
    // on its children.
    EXPECT_EQ(Probe::TakeJournal(), "a.disable b.disable a.destroy b.destroy");
}

TEST(Life, SurvivesDestructionFromInsideAnyHook) {
    for (const char* hook : {"create", "enable", "start", "fixed", "update", "late", "disable", "destroy"}) {
        for (const int victim : {0, 1, 2}) {
            SCOPED_TRACE(fmt::format("{} {}", hook, victim));
            const Testing::Logged logged;
            const auto root = SceneObject::Create("root");
            // Inactive at first, so that the trigger is in place before the create hook runs.
            root->SetActive(false);
            const auto probe = Probe::On("a", root);
            Probe::On("b", probe->Node());
            const std::vector<Ref<Object>> victims{probe, probe->Node(), root};
            probe->trigger = hook;
            probe->action = [&] { DestroyNow(victims[victim]); };

            root->SetActive(true);
            RunFrames(2);
            // Brings on the disable and destroy hooks if no earlier hook has, and must do no harm
            // if the probe is already gone.
            DestroyNow(probe);
            EXPECT_FALSE(victims[victim]);
            DestroyNow(root);

            const std::string journal = Probe::TakeJournal();
            // First and last position agree only if the entry occurs at most once.
            EXPECT_EQ(journal.find("a.destroy"), journal.rfind("a.destroy"));
            // Whether b was ever created depends on the hook and the victim, but create and
            // destroy must come as a pair.
            EXPECT_EQ(journal.find("b.create") == journal.npos, journal.find("b.destroy") == journal.npos);
            EXPECT_THAT(logged.Errors(), ElementsAre());
        }
    }
}

TEST(Life, LetsADisableOrDestroyHookRescueAChild) {
    for (const char* hook : {"disable", "destroy"}) {
        SCOPED_TRACE(hook);
        const auto owner = Probe::On("a");
        const auto child = Probe::On("b", owner->Node());
        owner->trigger = hook;
        // Moves the child to the top level while its old parent is being destroyed, so destruction
        // has to look at the children again after the hook.
        owner->action = [&] { child->Node()->SetParent({}); };
        Probe::TakeJournal();

        DestroyNow(owner->Node());
        EXPECT_TRUE(child->IsActiveAndEnabled());
        EXPECT_EQ(Probe::TakeJournal().find("b.destroy"), std::string::npos);
        DestroyNow(child->Node());
    }
}

TEST(Life, RefusesSceneOperationsAfterDestruction) {
    const auto probe = Probe::On("a");
    const auto object = probe->Node();
    // Reads the position once beforehand, so that a cached matrix exists and the call below must
    // still refuse to return it.
    object->Position();
    DestroyNow(object);

    EXPECT_EQ(object->Name(), "a");
    EXPECT_FALSE(object->IsActiveInHierarchy());
    EXPECT_THROW(object->SetActive(true), NullError);
    EXPECT_THROW(object->Position(), NullError);
    EXPECT_THROW(object->AddComponent<Probe>(), NullError);
    EXPECT_THROW(SceneObject::Create("b")->SetParent(object), NullError);
    EXPECT_THROW(probe->Node(), NullError);
}

TEST(Life, TakesTheEarliestOfSeveralDelayedDestructions) {
    const auto parent = SceneObject::Create("parent");
    const auto child = SceneObject::Create("child", parent);
    Destroy(child, 5);
    // The shorter delay comes second and must win over the 5 seconds. Four frames fall short of
    // 0.1 seconds and the fifth reaches it.
    Destroy(child, 0.1f);
    RunFrames(4);
    EXPECT_EQ(parent->ChildCount(), 1);
    RunFrames();
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST(Life, LogsAFailingHookAndGoesOn) {
    const Testing::Logged logged;
    const auto first = Probe::On("a");
    Probe::On("b");
    first->trigger = "update";
    first->action = [] { throw StateError("broken"); };

    RunFrames();
    // The exception ends neither the round of updates nor the failing probe's part in the frame: b
    // is updated and a still gets its late hook.
    EXPECT_THAT(Probe::TakeJournal(), HasSubstr("a.update b.update a.late"));
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace Platform
