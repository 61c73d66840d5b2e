/*
 * Fixes the lifetime rules of handles, delegates and chains. A destroyed object tests false
 * through its handle while its memory stays readable, a delegate keeps its target alive, and a
 * chain may be altered by the very listeners it is calling. Counter serves as the bound target
 * throughout.
 */
#include "platform/core/delegate.h"

#include <gmock/gmock.h>

#include "support/logged.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Handles, TestFalseOnceDestroyedButStillServeAsKeys) {
    const auto counter = Make<Counter>();
    counter->total = 7;
    const std::unordered_map<Ref<Counter>, int> scores{{counter, 1}};

    DestroyNow(counter);

    // Destruction changes only the truth test: the fields can still be read and the hash and
    // equality used by the map still match, or the lookup would fail.
    EXPECT_FALSE(counter);
    EXPECT_EQ(counter->total, 7);
    EXPECT_EQ(scores.at(counter), 1);
    EXPECT_THROW(Ref<Counter>()->Add(1), NullError);
}

TEST(Delegates, CompareByTargetAndFunctionAndKeepTheirTarget) {
    using Change = Delegate<void(int)>;
    auto first = Make<Counter>();
    const Change add(first, &Counter::Add);

    // A delegate made from the raw pointer equals one made from the handle, because identity is
    // the target's address plus the function.
    EXPECT_EQ(add, Change(first.Get(), &Counter::Add));
    EXPECT_NE(add, Change(first, &Counter::Subtract));
    EXPECT_NE(add, Change(Make<Counter>(), &Counter::Add));

    const Counter* target = first.Get();
    // The delegate now holds the last reference to the counter, so the raw pointer stays valid
    // while it lives.
    first = nullptr;
    add(3);
    EXPECT_EQ(target->total, 3);
}

TEST(Delegates, SurviveBeingReplacedInsideTheirOwnCall) {
    Delegate<std::string()> callback;
    callback = [&callback, text = std::string(100, 'x')] {
        // This drops the closure while it is still running. The captured text is read afterwards,
        // so the call itself must keep the closure alive until it returns.
        callback = nullptr;
        return text;
    };
    EXPECT_EQ(callback(), std::string(100, 'x'));
    EXPECT_THROW(callback(), NullError);
}

TEST(Chains, ApplyAChangeMadeDuringACallToLaterCallsOnly) {
    std::string calls;
    Chain<> chain;
    const Callback second = [&] { calls += 'b'; };
    chain += [&] {
        calls += 'a';
        // The running call works on the listeners it began with: b is still heard and c is not,
        // giving "ab". The second call runs a and c, which adds "ac"; the c added during that call
        // waits again.
        chain -= second;
        chain += [&] { calls += 'c'; };
    };
    chain += second;

    chain();
    EXPECT_EQ(calls, "ab");
    chain();
    EXPECT_EQ(calls, "abac");
}

TEST(Chains, GoOnPastAFailingListenerWhenGuarded) {
    const Testing::Logged logged;
    bool reached = false;
    Chain<> chain;
    chain += [] { throw KeyError("No fish {}", 7); };
    chain += [&] { reached = true; };

    // A plain call lets the exception out and skips the later listeners, whereas the guarded one
    // logs it and carries on.
    EXPECT_THROW(chain(), KeyError);
    EXPECT_FALSE(reached);

    chain.CallGuarded("a test");
    EXPECT_TRUE(reached);
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("KeyError: No fish 7")));
}

}  // namespace
}  // namespace Platform
