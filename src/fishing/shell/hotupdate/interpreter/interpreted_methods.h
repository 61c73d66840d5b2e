#pragma once

#include "fishing/shell/hotupdate/interpreter/interpreter_domain.h"

namespace Fish {

/// A function of a script's class that takes no `self`, looked up once.
class HotUpdateStaticMethod {
public:
    HotUpdateStaticMethod(const Ref<InterpreterDomain>& domain, const std::string& typeName,
                          const std::string& methodName, int32_t paramsCount);

    /// Throws `IndexError` for another number of arguments, and `NullError` when there is no such function.
    Value Invoke(Args arguments = {}) const;

private:
    InterpreterDomain::Script method;
    int32_t paramsCount;
};

/// A method of a script's object, looked up at its first call. The count of its parameters leaves out `self`.
class AdaptMethod {
public:
    AdaptMethod(Ref<InterpreterDomain> domain, InterpreterDomain::Script instance, std::string name, int32_t paramCount,
                bool checkInvokeBase = false);

    /// A missing method gives none. Without `checkInvokeBase`, the call that finds it missing throws `KeyError`.
    Value Invoke(Args paramList = {});
    /// The adaptor is to do what its own base does.
    bool ShouldInvokeBase() const { return checkInvokeBase && method.IsEmpty(); }

private:
    Ref<InterpreterDomain> domain;
    InterpreterDomain::Script instance;
    std::string name;
    int32_t paramCount;
    bool checkInvokeBase;
    InterpreterDomain::Script method;
    bool isLookedUp = false;
};

}  // namespace Fish
