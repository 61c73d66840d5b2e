#pragma once

#include "fishing/shell/hotupdate/interpreter/interpreted_methods.h"

/// The host's objects that stand for a script's. Each method calls the script's method of the same name.
namespace Fish {

class Adaptor : public Platform::Object {
public:
    Adaptor(Ref<InterpreterDomain> domain, InterpreterDomain::Script instance)
        : domain(std::move(domain)), instance(std::move(instance)) {}

    /// The script's own, or else the full name of its class.
    std::string ToString() {
        const Value text = toString.Invoke();
        return (toString.ShouldInvokeBase() ? instance->Get("className") : text).ToString();
    }

protected:
    AdaptMethod Adapted(std::string name, int32_t paramCount, bool checkInvokeBase = false) const {
        return {domain, instance, std::move(name), paramCount, checkInvokeBase};
    }

private:
    Ref<InterpreterDomain> domain;
    InterpreterDomain::Script instance;
    AdaptMethod toString = Adapted("ToString", 0, true);
};

class EnumeratorAdaptor : public Adaptor {
public:
    using Adaptor::Adaptor;

    bool MoveNext() { return moveNext.Invoke() == Value(true); }
    Value Current() { return current.Invoke(); }
    void Reset() { reset.Invoke(); }

    /// Steps it to its end. Between steps it waits for what `Current` gives, as a script's thread does.
    Platform::Routine AsRoutine();

private:
    AdaptMethod moveNext = Adapted("MoveNext", 0);
    AdaptMethod current = Adapted("getCurrent", 0);
    AdaptMethod reset = Adapted("Reset", 0);
};

class ComparableAdaptor : public Adaptor {
public:
    using Adaptor::Adaptor;
    int32_t CompareTo(const Value& other) { return compareTo.Invoke({other}).As<int32_t>(); }

private:
    AdaptMethod compareTo = Adapted("CompareTo", 1);
};

class FloatComparerAdaptor : public Adaptor {
public:
    using Adaptor::Adaptor;
    int32_t Compare(float a, float b) { return compare.Invoke({a, b}).As<int32_t>(); }

private:
    AdaptMethod compare = Adapted("Compare", 2);
};

class AsyncStateMachineAdaptor : public Adaptor {
public:
    using Adaptor::Adaptor;
    void MoveNext() { moveNext.Invoke(); }
    void SetStateMachine(const Value& machine) { setStateMachine.Invoke({machine}); }

private:
    AdaptMethod moveNext = Adapted("MoveNext", 0);
    AdaptMethod setStateMachine = Adapted("SetStateMachine", 1);
};

}  // namespace Fish
