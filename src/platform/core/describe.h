/*
 * Turns C++ members into uniform records, each holding an erased pointer beside plain functions
 * that still know the real types. A chained call on `Description<T>` picks a `MethodOn` or
 * `StaticMethod` overload, or the `kStorage` table of a variable's type, and hands the result to
 * `DescriptionBase`, which writes it to one `Class`. When a method is called, `Invoke` converts
 * general arguments, while `InvokeDirect` takes plain ones and returns false, without calling, if
 * they do not fit. Setters go to the field added last, so the order of chained steps matters.
 */
#pragma once

#include <cstring>
#include <limits>
#include <tuple>

#include "platform/core/class.h"
#include "platform/core/views.h"

/// Describes classes, once, for templates, cloning, scripts and calls by name. Only a `bindings.cpp` includes this.
///
///     void DescribeWidgets() {          // a class with private described fields befriends this function
///         DescribeEnum<Direction>("Direction", {{"Left", Direction::Left}, {"Right", Direction::Right}});
///         Describe<Slider, Selectable>("Slider")
///             .Field("handle", &Slider::handle)
///             .Field("value", &Slider::value, &Slider::SetValue)
///             .State("onValueChanged", &Slider::onValueChanged)
///             .Property("fraction", &Slider::Fraction)
///             .Method("SetRange", &Slider::SetRange, {1.f})
///             .Method("Empty", [](Slider& self) { self.SetValue(0); });
///     }
///     static const Bindings kBindings(DescribeWidgets);
///
/// A function is a pointer or a lambda without captures. One name may be described several times, as overloads. Names
/// of classes are unique across the program, and the base named must itself be described (skip those that are not).
namespace Platform {

/// Has the function run before descriptions are next read.
struct Bindings {
    explicit Bindings(void (*describe)());
};

namespace Detail {

// Member pointers cannot be cast to `void*` and may be larger than one, so the bytes are copied.
// Those beyond the pointer's size stay zero.
template <class Pointer>
ErasedPointer Erase(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(ErasedPointer));
    ErasedPointer erased{};
    std::memcpy(erased.data(), &pointer, sizeof pointer);
    return erased;
}

// `Pointer` must be the very type given to `Erase`; nothing in the bytes reveals a mismatch.
template <class Pointer>
Pointer Restore(const ErasedPointer& erased) {
    Pointer pointer;
    std::memcpy(&pointer, erased.data(), sizeof pointer);
    return pointer;
}

// The address of an `Object` must have been an `Object*` when it became `void*`. The cast through
// `Object` then shifts it to `T`, which matters when `Object` is not at the start of `T`. Other
// types must come in as `T*`.
template <class T>
T& InstanceAt(void* address) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return *static_cast<T*>(static_cast<Object*>(address));
    } else {
        return *static_cast<T*>(address);
    }
}

/// How a direct call reads and holds a parameter declared as `P`. It takes only what a value would convert to the
/// same `P`, and leaves the rest to the general call.
template <class P>
class DirectParameter {
    using K = Type::Kind;
    using Given = PlainArgument::Kind;
    using Plain = std::remove_cvref_t<P>;
    using Target = typename Pointee<Plain>::type;
    static constexpr K kKind = kKindOf<Plain>;
    // An object is taken by reference, or through something that points to it; one declared by
    // value is left to the general call.
    static constexpr bool kIsObject = kKind == K::Object && std::is_base_of_v<Object, Target> &&
                                      (std::is_reference_v<P> || !std::is_same_v<Plain, Target>);

public:
    static constexpr bool kIsDirect = kIsObject || kKind == K::Bool || kKind == K::Integer || kKind == K::Real ||
                                      kIsOneOf<Plain, std::string, std::string_view>;

    // False means only that this path does not fit, and the general call then converts the
    // argument or reports the error. `held` may be used only after true.
    bool Read(const PlainArgument& argument) {
        if constexpr (kKind == K::Integer) {
            if (argument.kind != Given::Number) return false;
            // As `Value::As` does, the fraction goes; a number out of range is left for the general call to explain.
            const double number = argument.number;
            // The range is negated as a whole so that NaN fails too. Casting a double outside
            // int64 is undefined, and 2^63 itself no longer fits.
            if (!(number >= -0x1p63 && number < 0x1p63)) return false;
            const auto whole = static_cast<int64_t>(number);
            // `uint64_t` is capped at INT64_MAX so that the comparison can be signed. For
            // `uint8_t` the range is 0 to 255: 200.9 becomes 200, while 300 is refused.
            constexpr auto kLeast = static_cast<int64_t>(std::numeric_limits<Plain>::min());
            constexpr auto kMost =
                static_cast<int64_t>(std::min<uint64_t>(std::numeric_limits<Plain>::max(), INT64_MAX));
            if (whole < kLeast || whole > kMost) return false;
            held = static_cast<Plain>(whole);
            return true;
        } else if constexpr (kKind == K::Real) {
            if (argument.kind != Given::Number) return false;
            held = static_cast<Plain>(argument.number);
            return true;
        } else if constexpr (kKind == K::Bool) {
            if (argument.kind != Given::Bool) return false;
            held = argument.flag;
            return true;
        } else if constexpr (kIsObject) {
            if (argument.kind != Given::Object) return false;
            // A null object and one of another class both end as null here, so neither is passed
            // on directly.
            held = dynamic_cast<Target*>(argument.object);
            return held != nullptr;
        } else {
            if (argument.kind != Given::Text) return false;
            // A string copies the text, but a `string_view` still points at the argument's, which
            // must last until the call returns.
            held = Plain(argument.text);
            return true;
        }
    }

    // Call it once, after `Read` returned true, because text is moved out. A reference parameter
    // may bind to `held`, so this reader must outlive the call.
    decltype(auto) Get() {
        if constexpr (kIsObject && std::is_same_v<Plain, Target>) {
            return *held;
        } else if constexpr (kIsObject) {
            return Plain(held);
        } else {
            return std::move(held);
        }
    }

private:
    std::conditional_t<kIsObject, Target*, Plain> held{};
};

/// Gives a direct caller the result, of the common types without making a value.
template <class Result>
void ReturnDirect(PlainResult& into, Result&& result) {
    using K = Type::Kind;
    using Kind = PlainResult::Kind;
    constexpr K kind = kKindOf<Result>;
    if constexpr (kind == K::Bool) {
        into.kind = Kind::Bool;
        into.flag = result;
    } else if constexpr (kind == K::Integer) {
        into.kind = Kind::Integer;
        into.integer = static_cast<int64_t>(result);
    } else if constexpr (kind == K::Real) {
        into.kind = Kind::Real;
        into.real = result;
    } else {
        into.kind = Kind::Other;
        into.other.emplace(std::forward<Result>(result));
    }
}

/// A method that calls `Pointer` on a `Self`, or on nothing when `Self` is void.
template <class Self, class Pointer, class Result, class... Parameters>
struct Invoker {
    static constexpr std::array<const Type*, sizeof...(Parameters)> kParameters{&TypeOf<Parameters>()...};
    // One parameter that is not direct takes the whole method off the direct path; with no
    // parameters the fold is true.
    static constexpr bool kIsDirect = (DirectParameter<Parameters>::kIsDirect && ...);

    // Both ways of invoking end here. `address` is ignored for a static method and must otherwise
    // suit `InstanceAt<Self>`. The parameters keep their declared types, so a reference is passed
    // on without a copy.
    static Result Call(const Method& method, [[maybe_unused]] void* address, Parameters... values) {
        const auto function = Restore<Pointer>(method.function);
        if constexpr (std::is_void_v<Self>) {
            return function(std::forward<Parameters>(values)...);
        } else if constexpr (std::is_member_pointer_v<Pointer>) {
            return (InstanceAt<Self>(address).*function)(std::forward<Parameters>(values)...);
        } else {
            return function(InstanceAt<Self>(address), std::forward<Parameters>(values)...);
        }
    }

    static Value Invoke(const Method& method, void* address, Args arguments) {
        const auto call = [&](Parameters... values) -> Result {
            return Call(method, address, std::forward<Parameters>(values)...);
        };
        return Apply<Result, Parameters...>(call, arguments, std::index_sequence_for<Parameters...>());
    }

    // False promises that the function has not run, so the caller can go on to `invoke` without
    // doing the work twice.
    static bool InvokeDirect(const Method& method, void* address, std::span<const PlainArgument> arguments,
                             PlainResult& result) {
        return ReadAndCall(method, address, arguments, result, std::index_sequence_for<Parameters...>());
    }

    template <size_t... I>
    static bool ReadAndCall(const Method& method, void* address,
                            [[maybe_unused]] std::span<const PlainArgument> arguments,
                            [[maybe_unused]] PlainResult& result, std::index_sequence<I...>) {
        // Keeps the converted arguments alive through the call, since `Get` may return references
        // into them.
        [[maybe_unused]] std::tuple<DirectParameter<Parameters>...> held;
        // The count must match exactly, so a call that relies on defaults is refused here. The
        // fold stops at the first misfit, and the function is called only after every argument has
        // been read.
        if (arguments.size() != sizeof...(Parameters) || !(std::get<I>(held).Read(arguments[I]) && ...)) return false;
        if constexpr (std::is_void_v<Result>) {
            Call(method, address, std::get<I>(held).Get()...);
        } else {
            ReturnDirect(result, Call(method, address, std::get<I>(held).Get()...));
        }
        return true;
    }

    // The invokers of this instantiation carry the types that the erased pointer has lost, so
    // `function` and `invoke` must be set together and from the same `Pointer`.
    static Method Make(Pointer function) {
        Method method;
        method.isStatic = std::is_void_v<Self>;
        method.parameters = kParameters;
        method.result = &TypeOf<Result>();
        method.function = Erase(function);
        method.invoke = &Invoke;
        if constexpr (kIsDirect) method.invokeDirect = &InvokeDirect;
        return method;
    }
};

// `Self` is named by the caller and not taken from `Owner`, so an inherited method is still
// reached through the described class. Deducing `N` lets noexcept functions match too.
template <class Self, class R, class Owner, class... P, bool N>
Method MethodOn(R (Owner::*function)(P...) noexcept(N)) {
    return Invoker<Self, decltype(function), R, P...>::Make(function);
}
template <class Self, class R, class Owner, class... P, bool N>
Method MethodOn(R (Owner::*function)(P...) const noexcept(N)) {
    return Invoker<Self, decltype(function), R, P...>::Make(function);
}
// The first parameter is the object and is not counted: `[](Slider& self, float v)` becomes a
// method with one parameter.
template <class Self, class R, class First, class... P, bool N>
Method MethodOn(R (*function)(First&, P...) noexcept(N)) {
    return Invoker<Self, decltype(function), R, P...>::Make(function);
}
// Unary plus turns a lambda without captures into a function pointer; one with captures fails to
// compile.
template <class Self, class Lambda>
requires std::is_class_v<Lambda> Method MethodOn(Lambda lambda) { return MethodOn<Self>(+lambda); }

// Here a leading reference is an ordinary parameter, for no object is supplied.
template <class R, class... P, bool N>
Method StaticMethod(R (*function)(P...) noexcept(N)) {
    return Invoker<void, decltype(function), R, P...>::Make(function);
}
template <class Lambda>
requires std::is_class_v<Lambda> Method StaticMethod(Lambda lambda) { return StaticMethod(+lambda); }

// Looks through containers to the kinds inside, at compile time: a vector of vectors of int ends
// at `Integer`. A struct counts as `Struct`, without a look at its fields.
template <class T>
constexpr bool HoldsAny(std::initializer_list<Type::Kind> kinds) {
    if constexpr (kKindOf<T> == Type::Kind::Map) {
        return HoldsAny<typename T::mapped_type>(kinds) || HoldsAny<typename T::key_type>(kinds);
    } else if constexpr (kKindOf<T> == Type::Kind::List || kKindOf<T> == Type::Kind::Optional) {
        return HoldsAny<typename T::value_type>(kinds);
    } else {
        return std::find(kinds.begin(), kinds.end(), kKindOf<T>) != kinds.end();
    }
}

// Replaces references in place, as deep as the type nests. `map` must return an object that fits
// the handle's type, because the cast back is unchecked.
template <class T>
void RemapIn(T& variable, Remap map) {
    using K = Type::Kind;
    if constexpr (kIs<T, Ref>) {
        if (!variable.IsEmpty()) variable = static_cast<decltype(variable.Get())>(map(variable.Get()));
    } else if constexpr (kKindOf<T> == K::Any) {
        if (const auto* object = variable.template Peek<Ref<Object>>()) variable = map(object->Get());
    } else if constexpr (kKindOf<T> == K::Struct) {
        if (const Class* description = Class::Find(typeid(T))) description->RemapAuthored(&variable, map);
    } else if constexpr (kKindOf<T> == K::Optional) {
        if (variable) RemapIn(*variable, map);
    } else if constexpr (kKindOf<T> == K::List) {
        for (auto& item : variable) RemapIn(item, map);
    } else if constexpr (kKindOf<T> == K::Map) {
        // Values are replaced under their existing keys, so the map does not change size during
        // the walk. The keys themselves are not remapped.
        for (const auto& entry : variable) RemapIn(variable.at(entry.first), map);
    }
}

// A struct is emptied through its description, and a list of structs keeps its items. Other
// variables, a map of structs among them, are replaced whole by an empty `T`.
template <class T>
void DropIn(T& variable) {
    if constexpr (kKindOf<T> == Type::Kind::Struct) {
        if (const Class* description = Class::Find(typeid(T))) description->DropReferences(&variable);
    } else if constexpr (HoldsAny<T>({Type::Kind::Struct}) && kKindOf<T> == Type::Kind::List) {
        for (auto& item : variable) DropIn(item);
    } else {
        // The variable is empty before anything that it held can run a destructor.
        [[maybe_unused]] const T held = std::exchange(variable, T{});
    }
}

// Vectors, mutable maps and chains are wrapped in view objects that receive both the variable and
// its owner; the rest go through the `Value` constructor.
template <class T>
Value Read(T& variable, [[maybe_unused]] const Value& owner) {
    if constexpr (kKindOf<T> == Type::Kind::List && kIs<T, std::vector>) {
        return Make<ListViewOf<T>>(owner, variable);
    } else if constexpr (kKindOf<T> == Type::Kind::Map && !std::is_const_v<T>) {
        return Make<MapViewOf<T>>(owner, variable);
    } else if constexpr (kKindOf<T> == Type::Kind::Chain) {
        return MakeChainView(owner, variable);
    } else {
        return Value(variable);
    }
}

// Builds the hooks for one type and sets only those that apply to it, so all but `get` must be
// tested before use. A const variable has `get` alone, which makes it read-only.
template <class T>
constexpr Storage MakeStorage() {
    using K = Type::Kind;
    Storage storage;
    storage.get = [](void* variable, const Value& owner) { return Read(*static_cast<T*>(variable), owner); };
    if constexpr (!std::is_const_v<T>) {
        // A chain can be neither set nor copied, which also keeps `AddVariable` from marking it as
        // authored.
        if constexpr (kKindOf<T> != K::Chain) {
            storage.set = [](void* variable, const Value& value) { *static_cast<T*>(variable) = value.As<T>(); };
            // A nonzero size marks a type whose bytes can be copied as they are; zero means that
            // `copy` is needed.
            storage.plainSize = std::is_trivially_copyable_v<T> ? sizeof(T) : 0;
            storage.copy = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        }
        if constexpr (HoldsAny<T>({K::Object, K::Struct, K::Any})) {
            storage.remap = [](void* variable, Remap map) { RemapIn(*static_cast<T*>(variable), map); };
        }
        // Wider than the test for `remap`, because delegates, chains and scripts can keep objects
        // alive as well. Trivially destructible types, such as raw pointers, own nothing to
        // release.
        if constexpr (HoldsAny<T>({K::Object, K::Struct, K::Any, K::Record, K::Script, K::Delegate, K::Chain}) &&
                      !std::is_trivially_destructible_v<T>) {
            storage.drop = [](void* variable) { DropIn(*static_cast<T*>(variable)); };
        }
    }
    return storage;
}

// One table for each type, with static lifetime, because fields keep a pointer to it.
template <class T>
inline constexpr Storage kStorage = MakeStorage<T>();

template <class T>
bool IsA(const Object* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

template <class T, class... Parameters>
Value Construct(Parameters... arguments) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return Make<T>(std::forward<Parameters>(arguments)...);
    } else {
        return std::make_shared<T>(std::forward<Parameters>(arguments)...);
    }
}

}  // namespace Detail

/// The half of `Description` that is the same for every class.
class DescriptionBase {
public:
    struct Traits {
        const std::type_info* id = nullptr;
        const std::type_info* base = nullptr;
        bool isEnum = false;
        Value (*createDefault)() = nullptr;
        // Set for a class outside `Object` that names a base; it shifts an address from the
        // derived class to the base part.
        void* (*toBase)(void*) = nullptr;
        bool (*isInstance)(const Object&) = nullptr;
    };

    DescriptionBase(std::string_view name, const Traits& traits);
    /// Adds to a class that is described elsewhere.
    explicit DescriptionBase(const std::type_info& id);

protected:
    void AddMethod(std::string_view name, Platform::Method method, std::initializer_list<Value> defaults);
    void AddConstructor(Platform::Method method, std::initializer_list<Value> defaults);
    void AddVariable(std::string_view name, const Type& type, const Storage& storage, ErasedPointer member,
                     void* (*locate)(const Platform::Field&, void*), bool isAuthored);
    void AddStaticVariable(std::string_view name, const Type& type, const Storage& storage, const void* variable);
    void AddProperty(std::string_view name, Platform::Method getter, bool isAuthored);
    void AddConstant(std::string_view name, Value value);
    void SetLastSetter(Platform::Method setter);
    void LetTemplatesSetLast();

private:
    Class* target;
};

template <class T>
class Description : public DescriptionBase {
public:
    using DescriptionBase::DescriptionBase;

    /// An authored variable: templates set it, clones copy it, scripts read and write it, destruction empties it.
    template <class M, class Owner>
    Description& Field(std::string_view name, M Owner::*member) {
        return Variable(name, member, true);
    }
    /// The same, but a script's write goes through the setter.
    template <class M, class Owner, class Setter>
    Description& Field(std::string_view name, M Owner::*member, Setter setter) {
        return Field(name, member).WithSetter(Detail::MethodOn<T>(setter));
    }

    /// A run-time variable: scripts read and write it, destruction empties it, and a clone starts without it.
    template <class M, class Owner>
    Description& State(std::string_view name, M Owner::*member) {
        return Variable(name, member, false);
    }

    template <class Getter>
    Description& Property(std::string_view name, Getter getter) {
        AddProperty(name, Detail::MethodOn<T>(getter), false);
        return *this;
    }
    template <class Getter, class Setter>
    Description& Property(std::string_view name, Getter getter, Setter setter) {
        return Property(name, getter).WithSetter(Detail::MethodOn<T>(setter));
    }

    /// A property that templates set and clones copy. Its setter runs before the object is in the scene, and cloning
    /// it is much slower than cloning a `Field`.
    template <class Getter, class Setter>
    Description& AuthoredProperty(std::string_view name, Getter getter, Setter setter) {
        AddProperty(name, Detail::MethodOn<T>(getter), true);
        return WithSetter(Detail::MethodOn<T>(setter));
    }

    /// A property that templates set but clones skip: a shorter way to write what authored fields hold.
    template <class Getter, class Setter>
    Description& Shorthand(std::string_view name, Getter getter, Setter setter) {
        Property(name, getter, setter).LetTemplatesSetLast();
        return *this;
    }

    /// A member function, or a function whose first parameter is a `T&`.
    template <class Function>
    Description& Method(std::string_view name, Function function, std::initializer_list<Value> defaults = {}) {
        AddMethod(name, Detail::MethodOn<T>(function), defaults);
        return *this;
    }

    template <class... Parameters>
    Description& Constructor(std::initializer_list<Value> defaults = {}) {
        // A constructor has no address to take, so the parameter types are spelled out and an
        // instance of `Construct` is described in its place.
        AddConstructor(Detail::StaticMethod(&Detail::Construct<T, Parameters...>), defaults);
        return *this;
    }

    template <class Function>
    Description& StaticMethod(std::string_view name, Function function, std::initializer_list<Value> defaults = {}) {
        AddMethod(name, Detail::StaticMethod(function), defaults);
        return *this;
    }

    template <class M>
    Description& StaticField(std::string_view name, M* variable) {
        // The variable's address is stored, so it must live as long as the description does.
        AddStaticVariable(name, TypeOf<M>(), Detail::kStorage<M>, variable);
        return *this;
    }

    template <class Getter>
    Description& StaticProperty(std::string_view name, Getter getter) {
        AddProperty(name, Detail::StaticMethod(getter), false);
        return *this;
    }
    template <class Getter, class Setter>
    Description& StaticProperty(std::string_view name, Getter getter, Setter setter) {
        return StaticProperty(name, getter).WithSetter(Detail::StaticMethod(setter));
    }

    Description& Constant(std::string_view name, Value value) {
        AddConstant(name, std::move(value));
        return *this;
    }

private:
    template <class M, class Owner>
    Description& Variable(std::string_view name, M Owner::*member, bool isAuthored) {
        // Without captures the lambda can be stored as a plain function pointer. The member
        // pointer travels in `field.member`, and its type is built into the lambda.
        const auto locate = [](const Platform::Field& field, void* address) -> void* {
            // A const reference accepts const and mutable members alike. Const is then stripped to
            // fit `void*`, but a const member still has no `set` hook to write with.
            const M& variable = Detail::InstanceAt<T>(address).*Detail::Restore<M Owner::*>(field.member);
            return const_cast<std::remove_const_t<M>*>(&variable);
        };
        AddVariable(name, TypeOf<M>(), Detail::kStorage<M>, Detail::Erase(member), locate, isAuthored);
        return *this;
    }

    Description& WithSetter(Platform::Method setter) {
        SetLastSetter(std::move(setter));
        return *this;
    }
};

// When left out, `Base` is `Object` for a class derived from it, and void for `Object` itself and
// for other types.
template <class T,
          class Base = std::conditional_t<std::is_base_of_v<Object, T> && !std::is_same_v<Object, T>, Object, void>>
Description<T> Describe(std::string_view name) {
    DescriptionBase::Traits traits{&typeid(T)};
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>);
        traits.base = &typeid(Base);
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        // The cast from `Object` tells at run time whether an instance is a `T`. No `toBase` is
        // needed on this branch, because `InstanceAt` starts from `Object*` whatever the class.
        traits.isInstance = [](const Object& object) { return Detail::IsA<T>(&object); };
    } else if constexpr (!std::is_void_v<Base>) {
        traits.toBase = [](void* address) -> void* { return static_cast<Base*>(static_cast<T*>(address)); };
    }
    if constexpr (std::is_default_constructible_v<T>) traits.createDefault = &Detail::Construct<T>;
    return Description<T>(name, traits);
}

/// More members for a class that another folder describes.
template <class T>
Description<T> Extend() {
    return Description<T>(typeid(T));
}

/// Static members without a C++ class.
inline Description<void> DescribeNamespace(std::string_view name) { return Description<void>(name, {}); }

template <class Enum>
void DescribeEnum(std::string_view name, std::initializer_list<std::pair<std::string_view, Enum>> enumerators) {
    // The entry has the enum's type id but no `T`, since each enumerator becomes a static constant
    // and needs no instance.
    Description<void> description(name, {.id = &typeid(Enum), .isEnum = true});
    for (const auto& [enumerator, value] : enumerators) description.Constant(enumerator, value);
}

}  // namespace Platform
