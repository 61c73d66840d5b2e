/*
 * Calls a method by name, without arguments, on the first of the target's components that has it.
 * An empty target does nothing, and a name that none has throws.
 */
#include "platform/ui/widgets/bound_call.h"

#include "platform/core/class.h"

namespace Platform {

void BoundCall::operator()() const {
    if (!target) return;
    for (const Ref<Component>& component : target->GetComponents<Component>()) {
        const Class& type = component->GetClass();
        if (type.FindMethods(method).empty()) continue;
        type.Call(component, method);
        return;
    }
    throw KeyError("No component of \"{}\" has the method \"{}\"", target->Path(), method);
}

}  // namespace Platform
