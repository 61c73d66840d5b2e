/*
 * Lets a caller use fields, properties, methods and constructors by name, both in the module's
 * classes and in the app's own. Each operation finds the class first, then filters its members by
 * bind flags and by kind or parameter types. When no class or member fits, a read or call gives an
 * empty value and a write does nothing.
 */
#include "fishing/shell/hotupdate/hot_update_manager.h"
#include "platform/core/class.h"

namespace Fish {

using namespace Platform;

namespace {

// Needs a flag from each pair. `kBindPublic` alone admits nothing, while with `kBindInstance` it
// admits instance members. The members' own visibility is not compared, so either visibility flag
// will do.
bool Admits(int32_t bindFlags, bool isStatic) {
    return (bindFlags & (kBindPublic | kBindNonPublic)) && (bindFlags & (isStatic ? kBindStatic : kBindInstance));
}

enum class MemberKind { Field, Property };

const Field* FindMember(const Class* type, const std::string& name, MemberKind kind, int32_t bindFlags) {
    const Field* member = type ? type->FindField(name) : nullptr;
    if (!member || !Admits(bindFlags, member->isStatic)) return nullptr;
    // Fields and properties share one list; having a getter is what makes a member a property.
    // Asking for a property as a field therefore finds nothing.
    return member->getter.has_value() == (kind == MemberKind::Property) ? member : nullptr;
}

// Compares element and key types recursively, so two lists match only if their elements do.
// Missing types match only each other, which ends the recursion. A declared type without an id
// matches on kind, element and key alone.
bool IsSame(const Type* a, const Type* b) {
    if (!a || !b) return a == b;
    if (a->kind != b->kind || !IsSame(a->element, b->element) || !IsSame(a->key, b->key)) return false;
    // Every way to pass a text is the one type text.
    return a->kind == Type::Kind::Text || !a->id || *a->id == *b->id;
}

// The lengths must agree too, so an empty list fits only a method without parameters. The declared
// parameter is the first argument of `IsSame`, which treats its two sides differently.
bool Takes(const Method& method, const HotUpdateManager::Types& types) {
    return std::ranges::equal(method.parameters, types, IsSame);
}

}  // namespace

// For the app, "A.B.Name" is looked up as "Name". A name without a dot stays whole, because `npos
// + 1` wraps to 0.
const Class* HotUpdateManager::FindClass(std::string_view fullName, bool isMainAssemblyType) const {
    // The module describes its classes by their full names, and the app its own without their namespaces.
    const Class* type = Class::Find(isMainAssemblyType ? fullName.substr(fullName.rfind('.') + 1) : fullName);
    // Rejects a class found on the wrong side: a module class asked for as the app's, or the
    // reverse.
    return moduleClasses.contains(type) == isMainAssemblyType ? nullptr : type;
}

Value HotUpdateManager::GetFieldValue(const Value& target, Text className, Text fieldName, int32_t bindFlags,
                                      bool isMainAssemblyType) const {
    const Field* field = FindMember(FindClass(className, isMainAssemblyType), fieldName, MemberKind::Field, bindFlags);
    // An empty value can also mean that the field itself holds none.
    return field ? field->Get(target) : Value();
}

void HotUpdateManager::SetFieldValue(const Value& target, Text className, Text fieldName, const Value& value,
                                     int32_t bindFlags, bool isMainAssemblyType) const {
    const Field* field = FindMember(FindClass(className, isMainAssemblyType), fieldName, MemberKind::Field, bindFlags);
    if (field) field->Set(target, value);
}

Value HotUpdateManager::GetPropertyValue(const Value& target, Text className, Text propertyName, int32_t bindFlags,
                                         bool isMainAssemblyType) const {
    const Class* type = FindClass(className, isMainAssemblyType);
    const Field* property = FindMember(type, propertyName, MemberKind::Property, bindFlags);
    return property ? property->Get(target) : Value();
}

void HotUpdateManager::SetPropertyValue(const Value& target, Text className, Text propertyName, const Value& value,
                                        int32_t bindFlags, bool isMainAssemblyType) const {
    const Class* type = FindClass(className, isMainAssemblyType);
    const Field* property = FindMember(type, propertyName, MemberKind::Property, bindFlags);
    if (property) property->Set(target, value);
}

Value HotUpdateManager::InvokeMethod(const Value& target, Text className, Text methodName, int32_t bindFlags,
                                     bool isMainAssemblyType, Args param, const Types& parameterTypes) const {
    const Class* type = FindClass(className, isMainAssemblyType);
    if (!type) return {};
    for (const Method* method : type->FindMethods(methodName)) {
        // The first overload that fits is called. The types choose it; the arguments in `param`
        // are not examined here.
        if (Admits(bindFlags, method->isStatic) && Takes(*method, parameterTypes)) return method->Call(target, param);
    }
    return {};
}

Value HotUpdateManager::CreateInstance(Text className, int32_t bindFlags, bool isMainAssemblyType, Args param,
                                       const Types& parameterTypes) const {
    const Class* type = FindClass(className, isMainAssemblyType);
    // Constructors count as instance members, so the flags must include `kBindInstance`.
    if (!type || !Admits(bindFlags, false)) return {};
    for (const Method& constructor : type->Constructors()) {
        if (Takes(constructor, parameterTypes)) return constructor.Call({}, param);
    }
    // Only a request without parameter types may fall back to default creation below.
    if (!parameterTypes.empty()) return {};
    try {
        return type->Create();
    } catch (const ArgumentError&) {
        return {};  // It has no default constructor either.
    }
}

}  // namespace Fish
