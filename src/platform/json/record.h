#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "platform/core/numbers.h"
#include "platform/json/json.h"

namespace Platform {

/// How one type is read from JSON and written to it. Specialise it for a type with a form of its own.
template <class T>
struct JsonMapping;

/// Reads a record, or any other type that has a mapping.
///
///     struct Reward : Item { int count = 1; std::optional<std::string> note; std::vector<Reward> extras; };
///     BOOST_DESCRIBE_STRUCT(Reward, (Item), (count, note, extras))    // in the record's namespace; 52 names at most
///     const auto reward = ParseRecord<Reward>(text);
///
/// Members map by name, a base's first; one trailing "_" is dropped, for names such as `default_`. A member may be a
/// bool, a number, an enum (as its number), a text, a `Json`, a record, an optional, a shared pointer, a vector, or a
/// map with text, integer or enum keys.
///
/// Unknown members are skipped and absent ones keep their defaults. Null gives none, or an empty text, list, map or
/// record; it is not a number or a bool. A wrong type throws a `TypeError` that names the place: "extras[2].count".
template <class T>
T FromJson(const Json& json) {
    T value{};
    JsonMapping<T>::Read(json, value);
    return value;
}

/// Writes every member; none is written as null.
template <class T>
Json ToJson(const T& value) {
    return JsonMapping<T>::Write(value);
}

template <class T>
T ParseRecord(std::string_view text, std::string_view sourceName = "JSON") {
    return FromJson<T>(ParseJson(text, sourceName));
}

template <class T>
std::string WriteRecord(const T& value, JsonStyle style = {}) {
    return WriteJson(ToJson(value), style);
}

// The loops live in record.cpp, behind untyped pointers, so that a record costs the compiler one small table.
namespace Mapping {

using Reader = void (*)(const Json& json, void* target);
using Writer = Json (*)(const void* source);

template <class T>
void ReadAs(const Json& json, void* target) {
    JsonMapping<T>::Read(json, *static_cast<T*>(target));
}

template <class T>
Json WriteAs(const void* source) {
    return JsonMapping<T>::Write(*static_cast<const T*>(source));
}

struct Target {
    const char* name;
    void* address;
    Reader read;
};

struct Source {
    const char* name;
    const void* address;
    Writer write;
};

void ReadMembers(const Json& json, std::span<const Target> targets);
Json WriteMembers(std::span<const Source> sources);
void ReadElements(const Json& json, void* list, Reader append);
void ReadEntries(const Json& json, void* map, void (*add)(std::string_view key, const Json& json, void* map));
/// The double that has the float's shortest digits: 0.1, not 0.10000000149.
double Widen(float value);

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
using MembersOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class Owner, class T>
T TypeOf(T Owner::*);

}  // namespace Mapping

template <Mapping::Record T>
struct JsonMapping<T> {
    static void Read(const Json& json, T& record) { Read(json, record, Mapping::MembersOf<T>()); }
    static Json Write(const T& record) { return Write(record, Mapping::MembersOf<T>()); }

private:
    template <template <class...> class List, class... Members>
    static void Read(const Json& json, [[maybe_unused]] T& record, List<Members...>) {
        const std::array<Mapping::Target, sizeof...(Members)> targets{
            {{Members::name, &(record.*Members::pointer),
              &Mapping::ReadAs<decltype(Mapping::TypeOf(Members::pointer))>}...}};
        Mapping::ReadMembers(json, targets);
    }

    template <template <class...> class List, class... Members>
    static Json Write([[maybe_unused]] const T& record, List<Members...>) {
        const std::array<Mapping::Source, sizeof...(Members)> sources{
            {{Members::name, &(record.*Members::pointer),
              &Mapping::WriteAs<decltype(Mapping::TypeOf(Members::pointer))>}...}};
        return Mapping::WriteMembers(sources);
    }
};

template <Scalar T>
struct JsonMapping<T> {
    static void Read(const Json& json, T& value) {
        if constexpr (std::same_as<T, bool>) {
            value = AsBool(json);
        } else if constexpr (Integer<T>) {
            value = json.is_uint64() ? Narrow<T>(json.get_uint64()) : Narrow<T>(AsInt64(json));
        } else {
            value = static_cast<T>(AsDouble(json));
        }
    }

    static Json Write(T value) {
        if constexpr (std::same_as<T, float>) {
            return Mapping::Widen(value);
        } else if constexpr (Integer<T>) {
            return std::in_range<int64_t>(value) ? Json(static_cast<int64_t>(value)) : Json(value);
        } else {
            return value;
        }
    }
};

template <class T>
requires std::is_enum_v<T>
struct JsonMapping<T> {
    using Number = std::underlying_type_t<T>;
    static void Read(const Json& json, T& value) { value = static_cast<T>(FromJson<Number>(json)); }
    static Json Write(T value) { return ToJson(static_cast<Number>(value)); }
};

template <>
struct JsonMapping<std::string> {
    static void Read(const Json& json, std::string& text) { text = json.is_null() ? "" : AsString(json); }
    static Json Write(const std::string& text) { return Json(text); }
};

template <>
struct JsonMapping<Json> {
    static void Read(const Json& json, Json& value) { value = json; }
    static Json Write(const Json& value) { return value; }
};

template <class T>
struct JsonMapping<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value) {
        value.reset();
        if (!json.is_null()) value.emplace(FromJson<T>(json));
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct JsonMapping<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value) {
        value = json.is_null() ? nullptr : std::make_shared<T>();
        if (value) JsonMapping<T>::Read(json, *value);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct JsonMapping<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list) {
        list.clear();
        Mapping::ReadElements(json, &list, [](const Json& element, void* target) {
            static_cast<std::vector<T>*>(target)->push_back(FromJson<T>(element));
        });
    }

    static Json Write(const std::vector<T>& list) {
        JsonArray array;
        array.reserve(list.size());
        for (const T& element : list) array.push_back(ToJson(element));
        return array;
    }
};

template <Mapping::Map T>
struct JsonMapping<T> {
    static void Read(const Json& json, T& map) {
        map.clear();
        Mapping::ReadEntries(json, &map, [](std::string_view key, const Json& entry, void* target) {
            static_cast<T*>(target)->insert_or_assign(KeyFrom(key), FromJson<typename T::mapped_type>(entry));
        });
    }

    static Json Write(const T& map) {
        JsonObject object;
        for (const auto& [key, entry] : map) object[TextForm(ToJson(key))] = ToJson(entry);
        return object;
    }

private:
    using Key = typename T::key_type;

    static Key KeyFrom(std::string_view text) {
        if constexpr (std::same_as<Key, std::string>) {
            return Key(text);
        } else {
            return FromJson<Key>(Parse<int64_t>(text));
        }
    }
};

}  // namespace Platform
