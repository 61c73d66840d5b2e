/*
 * Calls script functions from the host. `HotUpdateStaticMethod` finds its function when
 * constructed, `AdaptMethod` at its first call, and both match the number of declared parameters
 * as well as the name.
 */
#include "fishing/shell/hotupdate/interpreter/interpreted_methods.h"

#include "fishing/shell/hotupdate/host_static_method.h"

namespace Fish {

using namespace Platform;

HotUpdateStaticMethod::HotUpdateStaticMethod(const Ref<InterpreterDomain>& domain, const std::string& typeName,
                                             const std::string& methodName, int32_t paramsCount)
    : method(domain->FindMethod(domain->Lua()->GetTable(typeName, false), methodName, paramsCount)),
      paramsCount(paramsCount) {}

Value HotUpdateStaticMethod::Invoke(Args arguments) const {
    RequireArgumentCount(arguments, static_cast<size_t>(paramsCount));
    return method->CallForValue(arguments);
}

AdaptMethod::AdaptMethod(Ref<InterpreterDomain> domain, InterpreterDomain::Script instance, std::string name,
                         int32_t paramCount, bool checkInvokeBase)
    : domain(std::move(domain)),
      instance(std::move(instance)),
      name(std::move(name)),
      paramCount(paramCount),
      checkInvokeBase(checkInvokeBase) {}

Value AdaptMethod::Invoke(Args paramList) {
    // The flag is set before the lookup, so a failed search is not repeated: the first call may
    // throw, and later ones give none.
    if (!std::exchange(isLookedUp, true)) {
        // The added one is `self`: `CompareTo`, with a count of 1, must declare two parameters.
        method = domain->FindMethod(instance, name, paramCount + 1);
        if (!method && !checkInvokeBase) {
            throw KeyError("Can't find the hotfix method: {}.{}:{}, paramCount={}",
                           instance->Get("className").ToString(), name, instance->Get("baseName").ToString(),
                           paramCount);
        }
    }
    if (!method) return {};
    // The instance goes first, as Lua's `self`, ahead of the caller's arguments.
    Value::Array arguments{instance};
    arguments.insert(arguments.end(), paramList.begin(), paramList.end());
    return method->CallForValue(arguments);
}

}  // namespace Fish
