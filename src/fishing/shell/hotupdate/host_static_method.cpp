/*
 * Looks a static method up by name once, so that a wrong name fails at construction and not at the
 * first call.
 */
#include "fishing/shell/hotupdate/host_static_method.h"

namespace Fish {

using namespace Platform;

HostStaticMethod::HostStaticMethod(const Class& type, std::string_view methodName) {
    const std::vector<const Method*> found = type.FindMethods(methodName);
    // An overloaded name is refused too, since the name alone could not choose between the
    // overloads.
    if (found.size() != 1 || !found.front()->isStatic) {
        throw KeyError("{} has no single static method {}", type.Name(), methodName);
    }
    method = found.front();
}

Value HostStaticMethod::Invoke(Args arguments) const {
    RequireArgumentCount(arguments, method->parameters.size());
    // The target is empty because a static method has no object.
    return method->Call({}, arguments);
}

void RequireArgumentCount(Args arguments, size_t parameterCount) {
    if (arguments.size() != parameterCount) {
        throw IndexError("The method takes {} arguments, not {}", parameterCount, arguments.size());
    }
}

}  // namespace Fish
