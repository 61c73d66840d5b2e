/*
 * Exercises the two kinds of singleton and the state machine. The singletons are checked over
 * their whole life: first use, being dropped, being made again and, for the component kind, the
 * end of the app. The state machine's tests let the states and the event handlers append to one
 * string, so that a single comparison checks the order of exits, entries, announcements and
 * relayed events.
 */
#include <thread>

#include <gmock/gmock.h>

#include "framework/core/component_singleton.h"
#include "framework/core/singleton.h"
#include "framework/core/state_machine.h"
#include "support/frames.h"
#include "support/logged.h"

using namespace Platform;
using namespace VelKit;
using testing::ElementsAre, testing::EndsWith, testing::HasSubstr;

namespace Sample {

struct Manager : Singleton<Manager> {
    Manager() { ++made; }
    // Counts constructor calls. It is atomic because several threads may get there at once.
    static inline std::atomic<int> made = 0;
};

struct Keeper : ComponentSingleton<Keeper> {};

/// Writes what happens to it into its owner, and refuses the parameter "no".
template <char kLetter>
struct Noting : State<std::string> {
    // A refusal comes before the old state is left, so neither state writes anything.
    bool PreEnterCheck(const Value& param) override { return param != Value("no"); }
    void OnEnter(const Value& param) override {
        // Thrown before the note is written, so a failed entry leaves no "+" in the story.
        if (param == Value("fail")) throw StateError("broken state");
        *_owner += {'+', kLetter};
    }
    void Update() override {}
    void OnExit(const Value&) override { *_owner += {'-', kLetter}; }
};
struct Login : Noting<'L'> {};
struct Hall : Noting<'H'> {};

}  // namespace Sample

using namespace Sample;

TEST(Singleton, IsMadeOnceByRacingThreadsAndAgainAfterItIsDropped) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back(Manager::Instance);
    // Destroying a jthread joins it, so all eight calls are over before the count is read.
    threads.clear();
    EXPECT_EQ(Manager::made, 1);

    Manager::Instance()->Destory();
    Manager::Instance();
    EXPECT_EQ(Manager::made, 2);
}

TEST(ComponentSingleton, IsFoundOrElseMadeUntilTheAppQuits) {
    const auto placed = SceneObject::Create("placed")->AddComponent<Keeper>();
    EXPECT_TRUE(Keeper::Instance() == placed);
    // Null for a component found in the scene. It is set further down, once the singleton has made
    // its own object.
    EXPECT_FALSE(Keeper::TF());

    placed->Destory();
    Testing::RunFrames();
    // GetInstance only looks, while Instance on the next line makes a new one.
    EXPECT_FALSE(Keeper::GetInstance());
    EXPECT_EQ(Keeper::Instance()->Name(), "Sample.Keeper_(singleton)");
    EXPECT_TRUE(Keeper::TF()->IsPersistent());

    FrameLoop::ShutDown();
    // After the shutdown Instance gives null and makes nothing.
    EXPECT_FALSE(Keeper::Instance());
}

TEST(StateMachine, ExitsEntersAndAnnouncesInOrderAndOnlyLogsFailures) {
    VAZizev::IsOutputConsole = true;
    const Testing::Logged logged;
    std::string story;
    StateMachine<std::string> machine(&story);
    machine.RegistState(Make<Login>(), 1);
    machine.RegistState(Make<Hall>(), 2);
    machine.StateChangeEvent += [](const auto&, const auto&, std::string* owner) { *owner += "! "; };
    machine.StateEvent += [&](int32_t index) { story += std::to_string(index); };
    EXPECT_FALSE(machine.IsInState(1));

    // Refused while there is no current state, and this adds no error to the log. The same refusal
    // from Login further down does.
    machine.ChangeState(1, "no");
    machine.ChangeState(1);
    machine.ChangeState(1);
    machine.ChangeState(7);
    machine.ChangeState(2, "no");
    // Login is left and Hall's entry throws, so the story gains "-L" alone, without an
    // announcement. The machine counts as being in Hall all the same, and the way back therefore
    // writes "-H+L! ".
    machine.ChangeState(2, "fail");
    EXPECT_TRUE(machine.IsInState(2));
    machine.revertToPreviouState();
    machine.currentState()->DispatchEvent(5);
    machine.ResetState();

    EXPECT_EQ(story, "+L! -L+L! -L-H+L! 5-L");
    EXPECT_THAT(logged.Errors(), ElementsAre(EndsWith("unregisted state [7]"),
                                             EndsWith("[Login] Change To [Hall] Failed"), HasSubstr("broken state")));
}

TEST(StateMachine, RevertsToNoStateAtFirstAndRelaysAStateOnceForEachRegistration) {
    std::string story;
    StateMachine<std::string> machine(&story);
    const auto login = Make<Login>();
    machine.RegistState(login, 1);
    machine.RegistState(login, 2);
    machine.StateChangeEvent += [](const auto& entered, const auto& left, std::string* owner) {
        *owner += fmt::format("[{} from {}] ", entered ? "L" : "none", left ? "L" : "none");
    };
    machine.StateEvent += [&](int32_t index) { story += std::to_string(index); };

    machine.ChangeState(2);
    // Both numbers stand for the same object, so being in one means being in the other.
    EXPECT_TRUE(machine.IsInState(1));
    machine.revertToPreviouState();
    // There was no state before Login, so reverting leaves the machine with none, and Login
    // becomes the previous one.
    EXPECT_TRUE(!machine.currentState() && machine.previouState() == login);
    login->DispatchEvent(3);
    // The event is relayed once for each of the two registrations, even though Login is no longer
    // the current state.
    EXPECT_EQ(story, "+L[L from none] -L[none from L] 33");
}
