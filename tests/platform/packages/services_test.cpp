/*
 * Exercises four services: a machine of named states, a driver that owns singletons and routines,
 * messages delivered by type, and a spawner that lends out instances. The first two tests write
 * what happens into one shared trace and compare its whole order. The others count calls or look
 * at the objects themselves, often after a frame step that lets delayed work take effect.
 */
#include <gmock/gmock.h>

#include "platform/packages/services/message_service.h"
#include "platform/packages/services/node_machine.h"
#include "platform/packages/services/singleton_driver.h"
#include "platform/packages/services/spawner.h"
#include "platform/scene/frame_loop.h"
#include "support/logged.h"
#include "support/test_package.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

// Compared as a whole, so it must be empty when a test that uses it begins.
std::vector<std::string> trace;

struct Step : StateNode {
    Step(std::string name, std::string next = "") : StateNode(std::move(name)), next(std::move(next)) {}

    void OnCreate(NodeMachine& owner) override { machine = &owner; }
    void OnEnter() override {
        trace.push_back("+" + Name);
        // Comes after the trace entry, so that "+a" stands before "-a" and "+b" even if the
        // machine switches within this call.
        if (!next.empty()) machine->ChangeState(next);
    }
    void OnUpdate() override { trace.push_back(Name); }
    void OnExit() override { trace.push_back("-" + Name); }

    std::string next;
    NodeMachine* machine = nullptr;
};

TEST(NodeMachine, ChangesStateFromInsideAnEnter) {
    const Logged logged;
    NodeMachine machine;
    machine.AddNode(Make<Step>("a", "b"));
    machine.AddNode(Make<Step>("b"));
    // Refused, because the name is taken. Had it replaced the first "b", entering it would have
    // led on to "a".
    machine.AddNode(Make<Step>("b", "a"));
    EXPECT_THROW(machine.Run("c"), KeyError);

    machine.Run("a");
    machine.ChangeState("c");
    machine.Update();
    machine.ChangeState("b");
    // Changing to the current state leaves it and enters it again. The unknown "c" leaves no
    // entry, but logs an error, as does the second "b".
    EXPECT_THAT(trace, ElementsAre("+a", "-a", "+b", "b", "-b", "+b"));
    EXPECT_EQ(logged.Errors().size(), 2u);
}

struct Flow : DrivenSingleton {
    void OnCreate(const std::string& given) { name = given; }
    void OnUpdate() override { trace.push_back(name); }
    void OnDestroy() override { trace.push_back("-" + name); }

    std::string name;
};

// Takes the name by value, since a reference could dangle once the routine is suspended. It waits
// first, so nothing is traced in the frame that starts it.
Routine Tick(std::string name) {
    for (;;) {
        co_await NextFrame();
        trace.push_back(name);
    }
}

TEST(SingletonDriver, OneIsTornDownWithoutTheOther) {
    SingletonDriver hall("Hall"), fishing("Fishing");
    for (auto [driver, name] : {std::pair<SingletonDriver*, std::string>{&hall, "hall"}, {&fishing, "fish"}}) {
        driver->Initialize();
        driver->Create<Flow>(name);
        driver->StartRoutine(Tick(name + " task"));
        // A repeated call must neither throw nor drop the singleton and the routine just added.
        driver->Initialize();
    }
    EXPECT_THROW(hall.Create<Flow>(std::string("again")), StateError);
    fishing.Destroy();
    // The second call does nothing, so "-fish" appears once.
    fishing.Destroy();
    FrameLoop::Step(0.02);
    EXPECT_THAT(trace, ElementsAre("-fish", "hall", "hall task"));

    fishing.Initialize();
    EXPECT_FALSE(fishing.Find<Flow>());
    EXPECT_EQ(hall.Find<Flow>()->name, "hall");
    hall.Destroy();
    fishing.Destroy();
}

TEST(MessageService, DeliversByClassUntilTheGroupLeaves) {
    struct Found : EventMessage {};
    struct Failed : EventMessage {};
    MessageService::Initialize();
    EXPECT_THROW(MessageService::Initialize(), StateError);

    MessageGroup group;
    int heard = 0;
    const MessageListener listener = [&](const EventMessage&) { ++heard; };
    group.AddListener<Found>(listener);
    group.AddListener<Found>(listener);
    MessageService::SendMessage(Found());
    MessageService::SendMessage(Failed());
    group.RemoveAllListeners();
    MessageService::SendMessage(Found());
    // One, because adding the same listener twice counts once, Failed is another type, and the
    // last message came after the group had left.
    EXPECT_EQ(heard, 1);

    // Ends the service in the middle of a delivery. Initialize succeeds afterwards only if the
    // service is really gone, as it throws on a second call.
    group.AddListener<Found>([](const EventMessage&) { MessageService::Destroy(); });
    MessageService::SendMessage(Found());
    EXPECT_NO_THROW(MessageService::Initialize());
}

TEST(Spawner, LendsAnInstanceAgainUntilItIsGone) {
    TestPackage content("Fish");
    content.Write("fish.template", R"({"position": [1, 2, 3]})").Open();
    Spawners::Initialize();
    EXPECT_THROW(Spawners::Initialize(), StateError);
    const Ref<Spawner> spawner = Spawners::Create("Fish");
    EXPECT_THROW(spawner->Spawn("shark"), IoError);

    const auto first = spawner->Spawn("fish");
    const Ref<SceneObject> fish = first->Instance(), table = SceneObject::Create("table");
    // Moved away from the template's position, so that the check for (1, 2, 3) shows the next loan
    // resets it.
    fish->SetLocalPosition({9, 9, 9});
    first->Restore();
    EXPECT_FALSE(fish->IsActiveSelf());

    const auto second = spawner->Spawn("fish", table);
    // The first handle has given its object back, so neither call may take it from the second,
    // which now holds it.
    first->Restore();
    first->Discard();
    FrameLoop::Step(0.02);
    EXPECT_EQ(second->Instance(), fish);
    EXPECT_TRUE(fish->IsActiveInHierarchy() && fish->Parent() == table);
    EXPECT_EQ(fish->LocalPosition(), Vec3(1, 2, 3));

    // The fish is still lent out, so this needs another instance, which then lies idle when the
    // spawners are destroyed. Both the lent and the idle one must go, and a late Restore must do
    // no harm.
    const auto third = spawner->Spawn("fish");
    const Ref<SceneObject> idle = third->Instance();
    third->Restore();
    Spawners::Destroy();
    second->Restore();
    FrameLoop::Step(0.02);
    EXPECT_FALSE(fish || idle);
}

}  // namespace
