/*
 * Tests the event bus that joins named events to listeners, each registered under an optional
 * owner. Trigger calls the listeners at once on the calling thread and lets their exceptions
 * through, while Post queues the event for a later Update, which logs exceptions and carries on.
 * The tests record deliveries as text and cover repeated registration, removal by owner, changes
 * made during a raise, memory use and raising from a second thread.
 */
#include "framework/events/notification.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/allocations.h"
#include "support/logged.h"

using namespace Platform;
using testing::ElementsAre, testing::HasSubstr;
using VelKit::Notification;

namespace {

struct Ear : Object {
    // A dot stands for a raise without arguments, so that it can be told from no raise at all.
    void Hear(Args args) { heard += args.empty() ? "." : args[0].ToString(); }
    Notification::Listener Listener() { return {this, &Ear::Hear}; }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

struct Bus : testing::Test {
    Ref<Ear> ear = Make<Ear>();
    Ref<Object> first = Make<Object>();
    Ref<Object> second = Make<Object>();
};

TEST_F(Bus, DeliversACallbackOnceForEachOwner) {
    for (const Value& owner : {Value(first), Value(first), Value(second), Value()}) {
        Notification::Listen("a", ear->Listener(), owner);
    }
    Notification::Listen("b", ear->Listener(), first);
    const auto raiseBoth = [&] {
        Notification::Trigger("a", {"a"});
        Notification::Trigger("b", {"b"});
        return ear->Take();
    };
    // The second registration under the first owner is a repeat and adds nothing. That leaves
    // first, second and no owner for "a", and one for "b".
    EXPECT_EQ(raiseBoth(), "aaab");

    // An empty owner removes nothing, not even the listener registered without one, which is still
    // heard at the end.
    Notification::RemoveAll({});
    Notification::Remove("a", ear->Listener(), second);
    EXPECT_EQ(raiseBoth(), "aab");

    Notification::RemoveAll(first);
    EXPECT_EQ(raiseBoth(), "a");
    // The remaining handle is the fixture's own, so the bus no longer holds on to an owner whose
    // listeners are gone.
    EXPECT_EQ(first->HandleCount(), 1);

    Notification::ClearAllEvent();
    EXPECT_EQ(raiseBoth(), "");
}

TEST_F(Bus, RemovingUnderAnotherOwnerStopsTheDeliveryButKeepsTheRegistration) {
    Notification::Listen("a", ear->Listener(), first);
    Notification::Remove("a", ear->Listener(), second);
    // The entry under the first owner still exists, so this counts as a repeat and does not bring
    // the delivery back.
    Notification::Listen("a", ear->Listener(), first);
    Notification::Trigger("a");
    EXPECT_EQ(ear->Take(), "");
}

TEST_F(Bus, AChangeDuringARaiseAffectsOnlyLaterRaises) {
    Notification::Listen("a", [&](Args) {
        // Clears the very listener that is running. The raise in progress must keep it and the
        // ones after it alive: the nested raise reaches the new listener first, then the outer one
        // goes on to the ear with "old".
        Notification::ClearAllEvent();
        Notification::Listen("a", [&](Args) { ear->heard += "new"; });
        Notification::Trigger("a");
    });
    Notification::Listen("a", ear->Listener());

    Notification::Trigger("a", {"old"});
    EXPECT_EQ(ear->Take(), "newold");
}

TEST_F(Bus, RaisesWithoutAllocating) {
    SKIP_UNLESS_ALLOCATIONS_ARE_COUNTED();
    // Long enough that turning it into a std::string would allocate, which the counter would show.
    constexpr char kName[] = "a name that is too long to be held inside a string";
    size_t heard = 0;
    for (int i = 0; i < 4; ++i) Notification::Listen(kName, [&](Args args) { heard += args.size(); });

    // Registering must have allocated something, which proves that the counter works before it is
    // set back to zero.
    ASSERT_GT(std::exchange(Testing::allocations, 0), 0);
    Notification::Trigger(kName, {1, true, first});
    Notification::Trigger("an equally long name that nobody has ever listened to");
    EXPECT_EQ(Testing::allocations, 0);
    // Four listeners with three arguments each make 12.
    EXPECT_EQ(heard, 12u);
}

TEST_F(Bus, PostsArriveInOrderAtThePumpAfterNextDespiteAnError) {
    const Testing::Logged logged;
    Notification::Post("a", {1});
    Notification::Post("nobody");
    Notification::Post("broken");
    // Joined at once, so this post is queued after the other three and the order is certain.
    std::jthread([] { Notification::Post("a", {2}); }).join();
    Notification::Listen("a", ear->Listener());
    Notification::Listen("broken", [](Args) {
        Notification::Post("a", {3});
        throw StateError("broken listener");
    });

    // The first update delivers nothing yet. The second brings 1 and 2 although the listener
    // between them throws, and the 3 posted during it waits for the third.
    for (const char* expected : {"", "12", "3", ""}) {
        Notification::Update();
        EXPECT_EQ(ear->Take(), expected);
    }
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("broken listener")));
    EXPECT_THROW(Notification::Trigger("broken"), StateError);
}

TEST_F(Bus, AnotherThreadRaisesOnItselfWhileTheTableChanges) {
    constexpr int kRaises = 20000;
    std::atomic<int> heard = 0;
    const auto mainThread = std::this_thread::get_id();
    // Counts a call only when it runs outside the main thread, so the final total also proves that
    // no raise was handed over to another thread.
    Notification::Listen("beat", [&](Args) { heard += std::this_thread::get_id() != mainThread; });

    std::jthread raiser([] {
        for (int i = 0; i < kRaises; ++i) Notification::Trigger("beat");
    });
    for (int i = 0; i < 2000; ++i) {
        // One name is the event being raised and the other is new in each round, so both its list
        // of listeners and the table itself change under the raising thread.
        for (const std::string& name : {std::string("beat"), std::to_string(i)})
            Notification::Listen(
                name, [](Args) {}, first);
        Notification::RemoveAll(first);
    }
    raiser.join();
    EXPECT_EQ(heard, kRaises);
}

}  // namespace
