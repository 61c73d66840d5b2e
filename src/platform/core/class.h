#pragma once

#include <array>
#include <deque>

#include "platform/core/value.h"

/// Class descriptions as they are read at run time, by templates, cloning, scripts and calls by name. They are
/// written with describe.h.
///
/// Members work on an instance's *address*: for an `Object` that is its `Object*`, for any other class a pointer to
/// the class that declares the member. `Value::AddressAs` gives it, checked.
namespace Platform {

/// A pointer to a function or a member, of a type that only its reader knows.
using ErasedPointer = std::array<std::byte, 2 * sizeof(void*)>;

/// Maps an object inside a tree that is being cloned to its copy, and any other object to itself.
using Remap = Object* (*)(Object*);

/// An argument of a direct call, as its caller read it without making a value: only the common kinds are told apart.
/// Only the member that `kind` names is set, so that the arguments of a call take no time to make.
struct PlainArgument {
    enum class Kind : uint8_t { Other, Number, Bool, Text, Object };

    Kind kind;
    bool flag;
    double number;
    std::string_view text;  ///< Valid until the call returns.
    Object* object;         ///< Never null, and alive until the call returns.
};

/// What a direct call returns: the common kinds without making a value.
struct PlainResult {
    enum class Kind : uint8_t { None, Bool, Integer, Real, Other };

    Kind kind = Kind::None;
    bool flag = false;
    int64_t integer = 0;
    double real = 0;
    std::optional<Value> other;
};

struct Method {
    std::string name;
    const Class* owner = nullptr;
    bool isStatic = false;
    std::span<const Type* const> parameters;  ///< A last one of kind `Arguments` takes all that remain.
    Value::Array defaults;                    ///< For the last parameters.
    const Type* result = nullptr;

    /// How well the arguments fit, by count and type: higher is better, and 0 is not at all.
    int Score(Args arguments) const;

    /// `self` is ignored by a static method.
    Value Call(const Value& self, Args arguments) const;
    Value CallAt(void* address, Args arguments) const {
        return arguments.size() == parameters.size() ? invoke(*this, address, arguments)
                                                     : CallPadded(address, arguments);
    }

    ErasedPointer function{};
    Value (*invoke)(const Method&, void* address, Args arguments) = nullptr;
    /// Takes one argument for each parameter. It gives false without calling when an argument is not plainly of its
    /// parameter's type; the general call then converts it or explains why not. Null when a parameter is of a type
    /// that only the general call reads.
    bool (*invokeDirect)(const Method&, void* address, std::span<const PlainArgument> arguments,
                         PlainResult& result) = nullptr;

private:
    Value CallPadded(void* address, Args arguments) const;
};

/// What can be done to a variable of some type, given its address.
struct Storage {
    Value (*get)(void* variable, const Value& owner) = nullptr;
    void (*set)(void* variable, const Value& value) = nullptr;
    void (*copy)(const void* from, void* to) = nullptr;
    size_t plainSize = 0;                                ///< Its size, when copying it is copying its bytes.
    void (*remap)(void* variable, Remap map) = nullptr;  ///< Null when the type holds no handle.
    void (*drop)(void* variable) = nullptr;              ///< Null when it holds no handle, record or callback.
};

/// A variable, a property or a constant.
struct Field {
    std::string name;
    const Class* owner = nullptr;
    const Type* type = nullptr;
    bool isStatic = false;
    bool isAuthored = false;  ///< Templates set it and clones copy it.

    bool IsWritable() const { return setter || (storage && storage->set); }

    /// As a script reads and writes it. `self` is ignored by a static field.
    Value Get(const Value& self) const;
    void Set(const Value& self, const Value& value) const;
    /// As a template writes it: straight into the variable, where there is one.
    void Author(const Value& self, const Value& value) const;

    const Storage* storage = nullptr;
    ErasedPointer member{};
    void* (*locate)(const Field&, void* address) = nullptr;
    std::optional<Method> getter;
    std::optional<Method> setter;
    Value constant;
};

/// A class, an enumeration (whose fields are its constants) or a namespace of functions. Descriptions last for ever.
class Class {
public:
    /// Null when nothing is described under that name or for that type.
    static const Class* Find(std::string_view name);
    static const Class* Find(const std::type_info& type);
    /// Throws when the type is not described.
    static const Class& Of(const std::type_info& type);
    template <class T>
    static const Class& Of() {
        static const Class& description = Of(typeid(T));
        return description;
    }
    static std::vector<const Class*> All();

    const std::string& Name() const { return name; }
    /// Null for a namespace.
    const std::type_info* Id() const { return id; }
    const Class* Base() const { return base; }
    bool IsEnum() const { return isEnum; }
    bool IsObject() const { return isInstance != nullptr; }
    bool DerivesFrom(const Class& other) const;
    bool IsInstance(const Object& object) const { return isInstance && isInstance(object); }

    /// These leave out what is inherited.
    const std::deque<Field>& OwnFields() const { return fields; }
    const std::deque<Method>& OwnMethods() const { return methods; }
    const std::deque<Method>& Constructors() const { return constructors; }

    /// These include it; overloads come most derived first.
    const Field* FindField(std::string_view fieldName) const;
    std::vector<const Method*> FindMethods(std::string_view methodName) const;

    /// The overload that fits best, or null.
    static const Method* Choose(std::span<const Method* const> overloads, Args arguments);

    /// Calls the best overload of that name, or throws.
    Value Call(const Value& self, std::string_view methodName, Args arguments = {}) const;
    /// By the best described constructor, or without arguments by the default one. Throws when there is none.
    Value Create(Args arguments = {}) const;

    /// The name of an enumeration's value; its number when it has none.
    std::string EnumeratorName(int64_t number) const;

    /// Turns an instance's address into the address for `ancestor`; null when that is no ancestor.
    void* Upcast(void* address, const std::type_info& ancestor) const;

    /// Both objects are of one C++ class, which this describes.
    void CopyAuthored(const Object& from, Object& to) const;
    void RemapAuthored(void* address, Remap map) const;
    /// Whether `RemapAuthored` has any field to look at, here or in a base.
    bool RemapsAuthored() const;
    void DropReferences(void* address) const;

private:
    friend class Registry;
    friend class DescriptionBase;

    /// Copies `size` bytes at an offset in the object, or else the one field.
    struct CopyStep {
        ptrdiff_t offset;
        size_t size;
        const Field* field;
    };

    void PlanCopy(Object* sample, std::vector<CopyStep>& plan) const;
    int Depth() const { return base ? base->Depth() + 1 : 0; }

    std::string name;
    const std::type_info* id = nullptr;
    const Class* base = nullptr;
    bool isEnum = false;
    std::deque<Field> fields;
    std::deque<Method> methods;
    std::deque<Method> constructors;
    std::vector<const Field*> authored;
    std::vector<const Field*> remapped;
    std::vector<const Field*> dropped;
    mutable std::vector<CopyStep> copyPlan;  ///< For its bases too. Made at the first copy.
    Value (*createDefault)() = nullptr;
    void* (*toBase)(void*) = nullptr;
    bool (*isInstance)(const Object&) = nullptr;
};

/// The described name of an enumerator.
template <class Enum>
std::string NameOf(Enum value) {
    return Class::Of<Enum>().EnumeratorName(static_cast<int64_t>(value));
}

}  // namespace Platform
