#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/object.h"

namespace Platform {

template <class Signature>
class Delegate;

/// A callback that compares equal by target and function, and keeps its target's memory alive.
///
///     Delegate<void(int)> a(this, &Hall::OnCoins);     // equal to any other made of the same two
///     Delegate<void(int)> b = &OnCoins;                // equal to any other made of this function
///     Delegate<void(int)> c = [self = Ref(this)](int n) { ... };  // equal to its own copies only
///
/// A lambda that outlives the call captures a handle, never a bare `this`. Calling an empty delegate throws. A
/// delegate may be replaced or dropped from inside its own call.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// From a function, a lambda, or a function object. One that has `==` is compared by it.
    template <class Function>
    requires(!std::is_same_v<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
        Delegate(Function function)
        : body(Ref<Body>::Adopt(new BodyOf<Function>(std::move(function)))) {}

    template <class Target, class Method, class Owner>
    Delegate(Target* target, Method Owner::*method)
        : Delegate(Bound<Ref<Owner>, Method Owner::*>{static_cast<Owner*>(target), method}) {}

    template <class Target, class Method, class Owner>
    Delegate(const Ref<Target>& target, Method Owner::*method) : Delegate(&*target, method) {}

    template <class Target, class Method, class Owner>
    Delegate(std::shared_ptr<Target> target, Method Owner::*method)
        : Delegate(Bound<std::shared_ptr<Owner>, Method Owner::*>{std::move(target), method}) {}

    explicit operator bool() const { return !body.IsEmpty(); }

    Result operator()(Args... args) const {
        if (body.IsEmpty()) throw NullError("An empty callback was called");
        const Ref<Body> running = body;
        return running.Get()->Call(std::forward<Args>(args)...);
    }

    /// Calls a delegate that is not empty, and that the caller knows to stay in place until the call returns.
    Result CallInPlace(Args... args) const { return body.Get()->Call(std::forward<Args>(args)...); }

    /// The function object inside, when it is a `Function`.
    template <class Function>
    const Function* Target() const {
        const auto* typed = dynamic_cast<const BodyOf<Function>*>(body.Get());
        return typed ? &typed->function : nullptr;
    }

    bool operator==(const Delegate& other) const {
        return body == other.body || (*this && other && body.Get()->Equals(*other.body.Get()));
    }

private:
    struct Body : Object {
        virtual Result Call(Args... args) = 0;
        virtual bool Equals(const Body& other) const = 0;
    };

    template <class Function>
    struct BodyOf final : Body {
        explicit BodyOf(Function&& function) : function(std::move(function)) {}

        Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }

        bool Equals([[maybe_unused]] const Body& other) const override {
            if constexpr (std::equality_comparable<Function>) {
                return typeid(other) == typeid(BodyOf) && static_cast<const BodyOf&>(other).function == function;
            } else {
                return false;
            }
        }

        Function function;
    };

    template <class Holder, class Method>
    struct Bound {
        Holder target;
        Method method;

        Result operator()(Args... args) const {
            return static_cast<Result>(((*target).*method)(std::forward<Args>(args)...));
        }
        bool operator==(const Bound& other) const { return target == other.target && method == other.method; }
    };

    Ref<Body> body;
};

using Callback = Delegate<void()>;

/// Listeners in the order they were added. A call walks an immutable snapshot, so a change made during the call
/// affects only later calls, and the call copies nothing. An exception ends the call and reaches the caller.
template <class... Args>
class Chain {
public:
    using Listener = Delegate<void(Args...)>;

    Chain& operator+=(Listener listener) {
        if (!listener) return *this;
        auto next = Copy();
        next->listeners.push_back(std::move(listener));
        snapshot = std::move(next);
        return *this;
    }

    /// Removes the last listener that equals this one, if any does.
    Chain& operator-=(const Listener& listener) {
        auto next = Copy();
        auto& listeners = next->listeners;
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found == listeners.rend()) return *this;
        listeners.erase(std::next(found).base());
        snapshot = listeners.empty() ? nullptr : std::move(next);
        return *this;
    }

    void Clear() { snapshot = nullptr; }
    explicit operator bool() const { return !snapshot.IsEmpty(); }
    size_t Size() const { return *this ? snapshot->listeners.size() : 0; }

    bool Contains(const Listener& listener) const {
        return *this && std::ranges::find(snapshot->listeners, listener) != snapshot->listeners.end();
    }

    void operator()(Args... args) const {
        if (!*this) return;
        const Ref<Snapshot> running = snapshot;
        for (const Listener& listener : running.Get()->listeners) listener.CallInPlace(args...);
    }

    /// Calls each listener as a boundary of its own: one that throws is logged, and the next is called.
    void CallGuarded(std::string_view doing, Args... args) const {
        if (!*this) return;
        const Ref<Snapshot> running = snapshot;
        for (const Listener& listener : running.Get()->listeners) Guard(doing, [&] { listener.CallInPlace(args...); });
    }

private:
    struct Snapshot : Object {
        std::vector<Listener> listeners;
    };

    Ref<Snapshot> Copy() const {
        auto copy = Make<Snapshot>();
        if (*this) copy->listeners = snapshot->listeners;
        return copy;
    }

    Ref<Snapshot> snapshot;
};

}  // namespace Platform
