#pragma once

// The template half of value.h, which includes it.

#include <limits>

#include "platform/core/value.h"

namespace Platform {
namespace Detail {

template <class T>
inline constexpr VectorValue::Shape kShapeOf = std::is_same_v<T, Vec2>    ? VectorValue::Shape::Vec2
                                               : std::is_same_v<T, Vec3>  ? VectorValue::Shape::Vec3
                                               : std::is_same_v<T, Vec4>  ? VectorValue::Shape::Vec4
                                               : std::is_same_v<T, Quat>  ? VectorValue::Shape::Quat
                                               : std::is_same_v<T, Color> ? VectorValue::Shape::Color
                                                                          : VectorValue::Shape::Rect;

inline Vec4 Numbers(Vec2 v) { return {v, 0, 0}; }
inline Vec4 Numbers(Vec3 v) { return {v, 0}; }
inline Vec4 Numbers(Vec4 v) { return v; }
inline Vec4 Numbers(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec4 Numbers(Color c) { return c.ToVec4(); }
inline Vec4 Numbers(Rect r) { return {r.x, r.y, r.width, r.height}; }

template <class T>
T FromNumbers(Vec4 v) {
    if constexpr (std::is_same_v<T, Quat>) {
        return Quat(v.w, v.x, v.y, v.z);
    } else if constexpr (kIsOneOf<T, Color, Rect>) {
        return T{v.x, v.y, v.z, v.w};
    } else {
        return T(v);
    }
}

/// How a parameter declared as `P` is read from a value: objects and structs in place, all else as a copy.
template <class P, class Plain = std::remove_cvref_t<P>>
using Parameter = std::conditional_t<std::is_lvalue_reference_v<P> &&
                                         (kKindOf<P> == Type::Kind::Struct || std::is_base_of_v<Object, Plain> ||
                                          (std::is_same_v<Plain, boost::json::value> &&
                                           !std::is_const_v<std::remove_reference_t<P>>)),
                                     Plain&, Plain>;

/// Calls the function with the values as its parameters, and gives its result as a value.
template <class Result, class... Parameters, class Function, size_t... I>
Value Apply(const Function& function, [[maybe_unused]] Args arguments, std::index_sequence<I...>) {
    [[maybe_unused]] const auto read = [&]<class P>(size_t index, std::type_identity<P>) -> decltype(auto) {
        if constexpr (kKindOf<P> == Type::Kind::Arguments) {
            return arguments.From(index);
        } else if constexpr (kKindOf<P> == Type::Kind::Any) {
            return arguments[index];
        } else {
            return arguments[index].template As<Parameter<P>>();
        }
    };
    if constexpr (std::is_void_v<Result>) {
        function(read(I, std::type_identity<Parameters>())...);
        return {};
    } else {
        return Value(function(read(I, std::type_identity<Parameters>())...));
    }
}

/// Turns callables into delegates of one signature, and back. Either way round, identity survives the trip.
template <class D>
struct DelegateBridge;

template <class Result, class... Parameters>
struct DelegateBridge<Delegate<Result(Parameters...)>> {
    using Typed = Delegate<Result(Parameters...)>;

    struct Inward {
        Ref<Callable> callable;

        Result operator()(Parameters... arguments) const {
            [[maybe_unused]] const Value result = callable->CallForValue({Value(arguments)...});
            if constexpr (!std::is_void_v<Result>) return result.template As<Result>();
        }
        bool operator==(const Inward& other) const { return callable == other.callable; }
    };

    struct Outward final : Callable {
        explicit Outward(Typed delegate) : delegate(std::move(delegate)) {}

        Value::Array Call(Args arguments) override {
            return {Apply<Result, Parameters...>(delegate, arguments, std::index_sequence_for<Parameters...>())};
        }

        Typed delegate;
    };

    static Typed From(const Ref<Callable>& callable) {
        if (callable.IsEmpty()) return {};
        if (const auto* outward = dynamic_cast<const Outward*>(callable.Get())) return outward->delegate;
        return Inward{callable};
    }

    static Ref<Callable> To(const Typed& delegate) {
        if (!delegate) return {};
        if (const auto* inward = delegate.template Target<Inward>()) return inward->callable;
        return Make<Outward>(delegate);
    }
};

}  // namespace Detail

template <class Signature>
bool IsScriptCallback(const Delegate<Signature>& delegate) {
    const auto* inward = delegate.template Target<typename Detail::DelegateBridge<Delegate<Signature>>::Inward>();
    return inward && !inward->callable.template As<ScriptObject>().IsEmpty();
}

template <class Plain, class T>
void Value::Hold(T&& value) {
    using K = Type::Kind;
    using Target = typename Detail::Pointee<Plain>::type;
    constexpr K kind = kKindOf<Plain>;

    if constexpr (kind == K::Bool || Detail::kIsOneOf<Plain, float, double, std::string>) {
        held.emplace<Plain>(std::forward<T>(value));
    } else if constexpr (kind == K::Integer) {
        held.emplace<std::conditional_t<(std::numeric_limits<Plain>::digits <= 31), int32_t, int64_t>>(value);
    } else if constexpr (Detail::kIsOneOf<Plain, Bytes, ByteSpan>) {
        held.emplace<std::string>(AsChars(value));
    } else if constexpr (kind == K::Text) {
        held.emplace<std::string>(value);
    } else if constexpr (kind == K::Enum) {
        held = EnumValue{static_cast<int64_t>(value), &typeid(Plain)};
    } else if constexpr (kind == K::Vector) {
        held = VectorValue{Detail::Numbers(value), Detail::kShapeOf<Plain>};
    } else if constexpr (kind == K::Object || kind == K::Script) {
        Ref<Target> handle;
        if constexpr (Detail::kIs<Plain, Ref>) {
            handle = std::forward<T>(value);
        } else if constexpr (std::is_pointer_v<Plain>) {
            handle = const_cast<Target*>(value);
        } else {
            handle = const_cast<Target*>(&value);
        }
        if (handle.IsEmpty()) return;
        if constexpr (std::is_base_of_v<ScriptObject, Target>) {
            held.emplace<Ref<ScriptObject>>(std::move(handle));
        } else {
            held.emplace<Ref<Object>>(std::move(handle));
        }
    } else if constexpr (kind == K::Json && std::is_same_v<Plain, Target>) {
        held = std::make_shared<Target>(std::forward<T>(value));
    } else if constexpr (kind == K::Json) {
        if (value) held = std::const_pointer_cast<Target>(value);
    } else if constexpr (kind == K::Record) {
        if (!value) return;
        const auto record = std::const_pointer_cast<Target>(value);
        if constexpr (std::is_polymorphic_v<Target>) {
            Target& instance = *record;
            HoldRecord({record, &typeid(Target)}, {{record, dynamic_cast<void*>(&instance)}, &typeid(instance)});
        } else {
            held = RecordValue{record, &typeid(Target)};
        }
    } else if constexpr (kind == K::Struct) {
        held = RecordValue{std::make_shared<Plain>(std::forward<T>(value)), &typeid(Plain)};
    } else if constexpr (kind == K::Optional) {
        if (value) *this = Value(*value);
    } else if constexpr (kind == K::Delegate) {
        const Ref<Callable> callable = Detail::DelegateBridge<Plain>::To(value);
        const auto script = callable.template As<ScriptObject>();
        *this = script.IsEmpty() ? Value(callable) : Value(script);
    } else if constexpr (kind == K::Map) {
        std::vector<std::pair<Value, Value>> entries;
        for (const auto& entry : value) entries.emplace_back(Value(entry.first), Value(entry.second));
        HoldEntries(std::move(entries));
    } else if constexpr (kind == K::Arguments) {
        held = std::make_shared<const Array>(value.Copy());
    } else {
        static_assert(kind == K::List, "A value cannot hold this type");
        Array items;
        for (const typename Plain::value_type& item : value) items.push_back(Value(item));
        held = std::make_shared<const Array>(std::move(items));
    }
}

template <class T>
T Value::As() const {
    using K = Type::Kind;
    using Plain = std::remove_cvref_t<T>;
    using Target = typename Detail::Pointee<Plain>::type;
    constexpr K kind = kKindOf<Plain>;

    if constexpr (kind == K::Any) {
        return *this;
    } else if constexpr (kind == K::Bool) {
        return ToBool();
    } else if constexpr (kind == K::Integer) {
        constexpr auto max = std::min<uint64_t>(std::numeric_limits<Plain>::max(), INT64_MAX);
        return static_cast<Plain>(ToInteger(std::numeric_limits<Plain>::min(), static_cast<int64_t>(max)));
    } else if constexpr (kind == K::Real) {
        return static_cast<Plain>(ToReal());
    } else if constexpr (std::is_same_v<Plain, std::string_view>) {
        return ViewText();
    } else if constexpr (std::is_same_v<Plain, ByteSpan>) {
        return AsBytes(ViewText());
    } else if constexpr (std::is_same_v<Plain, Bytes>) {
        return ToBytes(ViewText());
    } else if constexpr (kind == K::Text) {
        return Plain(ToText());
    } else if constexpr (kind == K::Enum) {
        return static_cast<Plain>(ToEnumerator(typeid(Plain)));
    } else if constexpr (kind == K::Vector) {
        return Detail::FromNumbers<Plain>(ToVector(Detail::kShapeOf<Plain>));
    } else if constexpr (kind == K::Object || kind == K::Script) {
        const Ref<Object> object = ToObject(TypeOf<Plain>());
        Target* typed = dynamic_cast<Target*>(object.Get());
        if (!typed && (!object.IsEmpty() || std::is_same_v<Plain, Target>)) ThrowNot(TypeOf<Plain>());
        if constexpr (std::is_same_v<Plain, Target>) {
            return *typed;
        } else {
            return typed;
        }
    } else if constexpr (kind == K::Json && std::is_reference_v<T>) {
        if (GetKind() != Kind::Json) ThrowNot(TypeOf<Plain>());
        return *ToJson();
    } else if constexpr (kind == K::Json && std::is_same_v<Plain, Target>) {
        return IsNone() ? Plain() : *ToJson();
    } else if constexpr (kind == K::Json) {
        return ToJson();
    } else if constexpr (kind == K::Record) {
        if (IsNone()) return {};
        auto* address = static_cast<Target*>(AddressAs(typeid(Target)));
        return Plain(Peek<RecordValue>()->data, address);
    } else if constexpr (kind == K::Struct) {
        auto& instance = *static_cast<Plain*>(AddressAs(typeid(Plain)));
        if constexpr (std::is_reference_v<T> || std::is_copy_constructible_v<Plain>) {
            return instance;
        } else {
            return std::move(instance);
        }
    } else if constexpr (kind == K::Optional) {
        return IsNone() ? Plain() : Plain(As<typename Plain::value_type>());
    } else if constexpr (kind == K::Delegate) {
        return Detail::DelegateBridge<Plain>::From(ToCallable());
    } else if constexpr (kind == K::Map) {
        Plain map;
        for (const auto& [key, mapped] : Entries()) {
            map.insert_or_assign(key.template As<typename Plain::key_type>(),
                                 mapped.template As<typename Plain::mapped_type>());
        }
        return map;
    } else if constexpr (kind == K::Arguments) {
        if (const auto* array = Peek<std::shared_ptr<const Array>>()) return **array;
        if (!IsNone()) ThrowNot(TypeOf<Plain>());
        return {};
    } else {
        static_assert(kind == K::List, "A value cannot be read as this type");
        Plain list{};
        [[maybe_unused]] size_t index = 0;
        for (const Value& item : Items()) {
            if constexpr (requires { list.clear(); }) {
                list.insert(list.end(), item.As<typename Plain::value_type>());
            } else {
                At(list, index++) = item.As<typename Plain::value_type>();
            }
        }
        return list;
    }
}

}  // namespace Platform
