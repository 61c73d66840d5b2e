/*
 * Fills in a `Class` entry of the registry as a description is built. Both constructors reach the
 * entry by type id, and each `Add` function appends to its lists, so later calls extend what
 * earlier ones left. `authored`, `remapped` and `dropped` hold pointers to elements of `fields`,
 * which must therefore keep their places as fields are added. `SetLastSetter` and
 * `LetTemplatesSetLast` change the newest field, so one must already exist.
 */
#include "platform/core/describe.h"

#include "platform/core/registry.h"

namespace Platform {

namespace {

// A surplus of defaults stops the description here, before the method is added to its class.
Method Named(Method method, std::string_view name, const Class* owner, std::initializer_list<Value> defaults = {}) {
    if (defaults.size() > method.parameters.size()) throw ArgumentError("{} has more defaults than parameters", name);
    method.name = name;
    method.owner = owner;
    method.defaults = defaults;
    return method;
}

}  // namespace

// The object keeps nothing itself; the registry gets the function pointer.
Bindings::Bindings(void (*describe)()) { Registry::Get().Enlist(describe); }

DescriptionBase::DescriptionBase(std::string_view name, const Traits& traits)
    : target(&Registry::Get().Declare(traits.id)) {
    Registry::Get().Publish(*target, name);
    if (traits.base) target->base = &Registry::Get().Declare(traits.base);
    target->isEnum = traits.isEnum;
    target->createDefault = traits.createDefault;
    target->toBase = traits.toBase;
    target->isInstance = traits.isInstance;
}

DescriptionBase::DescriptionBase(const std::type_info& id) : target(&Registry::Get().Declare(&id)) {}

void DescriptionBase::AddMethod(std::string_view name, Method method, std::initializer_list<Value> defaults) {
    target->methods.push_back(Named(std::move(method), name, target, defaults));
}

void DescriptionBase::AddConstructor(Method method, std::initializer_list<Value> defaults) {
    target->constructors.push_back(Named(std::move(method), "New", target, defaults));
}

void DescriptionBase::AddVariable(std::string_view name, const Type& type, const Storage& storage, ErasedPointer member,
                                  void* (*locate)(const Field&, void*), bool isAuthored) {
    // Const variables and chains have no `copy` hook, so the field is not authored even when the
    // caller asked for it.
    const Field& field = target->fields.emplace_back(Field{.name = std::string(name),
                                                           .owner = target,
                                                           .type = &type,
                                                           .isAuthored = isAuthored && storage.copy,
                                                           .storage = &storage,
                                                           .member = member,
                                                           .locate = locate});
    if (field.isAuthored) target->authored.push_back(&field);
    if (field.isAuthored && storage.remap) target->remapped.push_back(&field);
    // Run-time variables are listed here too, since dropping does not depend on being authored.
    if (storage.drop) target->dropped.push_back(&field);
}

void DescriptionBase::AddStaticVariable(std::string_view name, const Type& type, const Storage& storage,
                                        const void* variable) {
    // The variable's own address takes the place of a member pointer, and `locate` ignores the
    // object it is given.
    target->fields.push_back(
        {.name = std::string(name),
         .owner = target,
         .type = &type,
         .isStatic = true,
         .storage = &storage,
         .member = Detail::Erase(variable),
         .locate = [](const Field& field, void*) { return Detail::Restore<void*>(field.member); }});
}

void DescriptionBase::AddProperty(std::string_view name, Method getter, bool isAuthored) {
    const Field& field = target->fields.emplace_back(Field{.name = std::string(name),
                                                           .owner = target,
                                                           .type = getter.result,
                                                           .isStatic = getter.isStatic,
                                                           .isAuthored = isAuthored,
                                                           .getter = Named(getter, name, target)});
    if (isAuthored) target->authored.push_back(&field);
    // With no storage hooks to consult, the kind of the getter's result decides whether the
    // property is remapped.
    if (isAuthored && field.type->kind == Type::Kind::Object) target->remapped.push_back(&field);
}

// Raises the flag without adding the field to `authored`, which is what sets a shorthand apart
// from an authored property.
void DescriptionBase::LetTemplatesSetLast() { target->fields.back().isAuthored = true; }

void DescriptionBase::AddConstant(std::string_view name, Value value) {
    target->fields.push_back({.name = std::string(name),
                              .owner = target,
                              .type = &TypeOf<Value>(),
                              .isStatic = true,
                              .constant = std::move(value)});
}

void DescriptionBase::SetLastSetter(Method setter) {
    Field& field = target->fields.back();
    field.setter = Named(std::move(setter), field.name, target);
}

}  // namespace Platform
