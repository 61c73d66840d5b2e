#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <boost/json/value.hpp>

#include "platform/core/bytes.h"
#include "platform/core/delegate.h"
#include "platform/core/math.h"

namespace Platform {

class Args;
class ScriptObject;
class Value;

/// What a field, a parameter or a result is, as far as templates and scripts need to know.
struct Type {
    enum class Kind {
        Void,
        Any,  ///< `Value`
        Bool,
        Integer,
        Real,
        Text,  ///< Also paths and bytes.
        Enum,
        Vector,  ///< Two to four floats: a vector, a quaternion, a colour or a rectangle.
        Object,  ///< `Ref<T>`, `T*` or `T&` of an `Object`.
        Record,  ///< `shared_ptr<T>`
        Struct,  ///< Any other class, by value or by reference.
        Json,    ///< By value or by `shared_ptr`.
        Script,  ///< A script's table or function.
        List,
        Map,
        Optional,
        Delegate,
        Chain,
        Arguments,  ///< `Args`
    };

    /// How well a value fits, for choosing between overloads.
    enum class Fit { None, Loose, Converted, Exact };

    Kind kind = Kind::Void;
    const std::type_info* id = nullptr;  ///< Of the class itself, not of its handle.
    const Type* element = nullptr;       ///< What a list, a map or an optional holds.
    const Type* key = nullptr;

    Fit FitOf(const Value& value) const;
    std::string Name() const;
};

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Parameters>
inline constexpr bool kIs<Template<Parameters...>, Template> = true;

template <class T, class... Candidates>
inline constexpr bool kIsOneOf = (std::is_same_v<T, Candidates> || ...);

/// What a handle or a pointer points at; any other type is itself.
template <class T>
struct Pointee : std::remove_cv<std::remove_pointer_t<T>> {};
template <class T>
struct Pointee<Ref<T>> : std::remove_cv<T> {};
template <class T>
struct Pointee<std::shared_ptr<T>> : std::remove_cv<T> {};

template <class T>
constexpr Type::Kind KindOf() {
    using enum Type::Kind;
    using Target = typename Pointee<T>::type;
    // clang-format off
    if constexpr (std::is_void_v<T>) return Void;
    else if constexpr (std::is_same_v<T, Value>) return Any;
    else if constexpr (std::is_same_v<T, Args>) return Arguments;
    else if constexpr (std::is_same_v<T, bool>) return Bool;
    else if constexpr (std::is_integral_v<T>) return Integer;
    else if constexpr (std::is_floating_point_v<T>) return Real;
    else if constexpr (std::is_enum_v<T>) return Enum;
    else if constexpr (kIsOneOf<T, std::string, std::string_view, const char*, char*, std::filesystem::path, Bytes, ByteSpan>) return Text;
    else if constexpr (kIsOneOf<T, Vec2, Vec3, Vec4, Quat, Color, Rect>) return Vector;
    else if constexpr (std::is_same_v<Target, boost::json::value>) return Json;
    else if constexpr (std::is_same_v<Target, ScriptObject>) return Script;
    else if constexpr (kIs<T, std::shared_ptr>) return Record;
    else if constexpr (kIs<T, Ref> || std::is_pointer_v<T>) return Object;
    else if constexpr (kIs<T, std::optional>) return Optional;
    else if constexpr (kIs<T, Platform::Delegate>) return Delegate;
    else if constexpr (kIs<T, Platform::Chain>) return Chain;
    else if constexpr (std::is_base_of_v<Platform::Object, T>) return Object;
    else if constexpr (requires { typename T::mapped_type; }) return Map;
    else if constexpr (requires(T list) { typename T::value_type; list.begin(); }) return List;
    else return Struct;
    // clang-format on
}

template <class T>
struct TypeHolder;

template <class T>
constexpr Type MakeType() {
    constexpr Type::Kind kind = KindOf<T>();
    if constexpr (kind == Type::Kind::Map) {
        return {kind, nullptr, &TypeHolder<typename T::mapped_type>::type, &TypeHolder<typename T::key_type>::type};
    } else if constexpr (kind == Type::Kind::List || kind == Type::Kind::Optional) {
        return {kind, nullptr, &TypeHolder<typename T::value_type>::type};
    } else if constexpr (kind == Type::Kind::Any || kind == Type::Kind::Arguments || kind == Type::Kind::Script) {
        return {kind};
    } else {
        return {kind, &typeid(typename Pointee<T>::type)};
    }
}

template <class T>
struct TypeHolder {
    static constexpr Type type = MakeType<T>();
};

}  // namespace Detail

template <class T>
inline constexpr Type::Kind kKindOf = Detail::KindOf<std::remove_cvref_t<T>>();

template <class T>
constexpr const Type& TypeOf() {
    return Detail::TypeHolder<std::remove_cvref_t<T>>::type;
}

}  // namespace Platform
