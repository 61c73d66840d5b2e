#pragma once

#include "fishing/vocabulary.h"
#include "platform/core/class.h"

namespace Fish {

/// A static method of a described class, looked up once.
class HostStaticMethod {
public:
    /// Throws `KeyError` unless the class has exactly one static method of that name.
    HostStaticMethod(const Platform::Class& type, std::string_view methodName);

    /// Throws `IndexError`, and calls nothing, unless there are as many arguments as parameters.
    Value Invoke(Args arguments = {}) const;

private:
    const Platform::Method* method;
};

/// Throws the `IndexError` of a call with the wrong number of arguments.
void RequireArgumentCount(Args arguments, size_t parameterCount);

}  // namespace Fish
