/*
 * Turns JSON into values that fit described types and writes them into the fields of an object.
 * `ReadFields` looks up each member's field and has `Read` convert the JSON by the field's type;
 * nested records and lists lead back into the same two methods. Text in an object field is a
 * reference: "@" leads to the asset source, anything else to a search through the scene that
 * starts at `origin`. Errors are thrown, and gain the class and field name at each level on the
 * way out.
 */
#include "platform/scene/field_reader.h"

#include "platform/core/color_text.h"
#include "platform/core/numbers.h"
#include "platform/core/views.h"
#include "platform/scene/compound_asset.h"
#include "platform/scene/template.h"

namespace Platform {

namespace {

Color ReadColor(std::string_view text) {
    const std::optional<Color> color = TryParseColor(text);
    if (!color) throw FormatError("\"{}\" is neither #rrggbb nor #rrggbbaa", text);
    return *color;
}

/// One number stands for all of them; those left out are 0, but for a colour's alpha.
Value ReadVector(const Json& json, const std::type_info& type) {
    // Text is taken as a colour whichever vector type is wanted.
    if (json.is_string()) return ReadColor(json.get_string());
    // With the array [1, 0.5], a colour becomes (1, 0.5, 0, 1) and a `Vec3` becomes (1, 0.5, 0). A
    // single number 0.5 fills all four places, alpha included.
    Vec4 numbers(0, 0, 0, type == typeid(Color) ? 1 : 0);
    if (json.is_number()) {
        numbers = Vec4(AsFloat(json));
    } else {
        const JsonArray& array = AsArray(json);
        if (array.size() < 2 || array.size() > 4) throw FormatError("a vector has two to four numbers");
        for (size_t index = 0; index < array.size(); ++index) numbers[static_cast<int>(index)] = AsFloat(array[index]);
    }
    if (type == typeid(Vec2)) return Vec2(numbers);
    if (type == typeid(Vec3)) return Vec3(numbers);
    if (type == typeid(Color)) return Color::FromVec4(numbers);
    return numbers;
}

// A path that fits from `top` itself wins. After that each child is tried as a new start, with
// everything below it, before its next sibling.
Ref<SceneObject> FindAtAnyDepth(const SceneObject& top, std::string_view path) {
    if (Ref<SceneObject> found = top.Find(path)) return found;
    for (const Ref<SceneObject>& child : top.ChildrenInPlace()) {
        if (Ref<SceneObject> found = FindAtAnyDepth(*child, path)) return found;
    }
    return {};
}

/// `key` is "Class", or "Class#2" for the second of that class.
Ref<Component> ComponentByKey(const SceneObject& object, std::string_view key) {
    const size_t mark = key.find('#');
    const Class* type = Class::Find(key.substr(0, mark));
    // For "Class#2" the count starts at 2, the first match lowers it to 1, and the second brings
    // it to 0 and is returned. An unknown class, or a number that is too high or below 1, ends in
    // the `KeyError`.
    int remaining = mark == key.npos ? 1 : Parse<int>(key.substr(mark + 1));
    for (const Ref<Component>& component : object.ComponentsInPlace()) {
        if (type && type->IsInstance(*component) && --remaining == 0) return component;
    }
    throw KeyError("\"{}\" has no {}", object.Path(), key);
}

// Of "model#part", the source loads only "model", as a `CompoundAsset`, and that asset is asked
// for "part" with the class the field wants.
Ref<Object> LoadAssetOrPart(AssetSource& source, std::string_view location, const Class& type) {
    const size_t mark = location.find('#');
    if (mark == location.npos) return source.LoadAsset(location, type);
    // A source that only checks references gives no object.
    const auto whole = source.LoadAsset(location.substr(0, mark), Class::Of<CompoundAsset>()).As<CompoundAsset>();
    return whole ? whole->Part(location.substr(mark + 1), type) : nullptr;
}

}  // namespace

// Members are applied in the order of the JSON, and a field that it does not name is left alone.
// An error stops the reading, but the fields set before it stay set.
void FieldReader::ReadFields(const Json& json, const Value& target) const {
    const Class& type = Require(target.GetClass(), "A description");
    for (const auto& member : AsObject(json)) {
        const std::string_view name = member.key();
        const Field* field = type.FindField(name);
        if (!field || !field->isAuthored) throw KeyError("{} has no field \"{}\"", type.Name(), name);
        try {
            field->Author(target, Read(member.value(), *field->type));
        } catch (const std::exception& error) {
            // Each level puts its own name in front, so an error deep inside reads like
            // "Outer.inner: Inner.field: reason".
            throw FormatError("{}.{}: {}", type.Name(), name, error.what());
        }
    }
}

Value FieldReader::Read(const Json& json, const Type& type) const {
    // Null gives an empty value for every type, which is why the `Optional` case below can go
    // straight to its element.
    if (json.is_null()) return {};
    switch (type.kind) {
        case Type::Kind::Any: return ReadAnything(json);
        case Type::Kind::Bool: return AsBool(json);
        case Type::Kind::Integer: return AsInt64(json);
        case Type::Kind::Real: return AsDouble(json);
        case Type::Kind::Text: return AsString(json);
        case Type::Kind::Enum: return json.is_string() ? Value(AsString(json)) : Value(AsInt64(json));
        case Type::Kind::Vector: return ReadVector(json, *type.id);
        case Type::Kind::Json: return json;
        case Type::Kind::Optional: return Read(json, *type.element);
        case Type::Kind::Map: return ReadMap(json, type);
        case Type::Kind::Object:
            // Text refers to something that exists already, while a JSON object falls through and
            // describes a new instance.
            if (json.is_string()) return ReadReference(json.get_string(), Class::Of(*type.id));
            [[fallthrough]];
        case Type::Kind::Record:
        case Type::Kind::Struct: {
            const Value instance = Class::Of(*type.id).Create();
            ReadFields(json, instance);
            return instance;
        }
        case Type::Kind::List: {
            Value::Array items;
            for (const Json& item : AsArray(json)) items.push_back(Read(item, *type.element));
            return items;
        }
        default: throw TypeError("a {} cannot be written in a file", type.Name());
    }
}

Value FieldReader::ReadAnything(const Json& json) const {
    if (json.is_bool()) return AsBool(json);
    // A whole number becomes an `int` if it fits, and otherwise stays 64 bits wide: 7 is an `int`,
    // 3000000000 is not. This test comes before the general one for numbers, which would make it a
    // double.
    if (json.is_int64()) return std::in_range<int>(json.get_int64()) ? Value(AsInt(json)) : Value(AsInt64(json));
    if (json.is_number()) return AsDouble(json);
    if (json.is_string()) return AsString(json);
    // An array is converted to a list of values, but an object is kept as raw JSON, since no type
    // says what it describes.
    return json.is_array() ? Read(json, TypeOf<Value::Array>()) : Value(json);
}

Value FieldReader::ReadMap(const Json& json, const Type& type) const {
    std::vector<std::pair<Value, Value>> entries;
    for (const auto& member : AsObject(json)) {
        const std::string_view key = member.key();
        // JSON keys are text, so a map with integer keys has them parsed here.
        entries.emplace_back(type.key->kind == Type::Kind::Integer ? Value(Parse<int64_t>(key)) : Value(key),
                             Read(member.value(), *type.element));
    }
    return MakeMap(std::move(entries));
}

// "Arm:Class#2" names a component outright, and the field's type is not consulted. Without a colon
// the type decides: for a component class, "Arm" means the component of that class on the object,
// and otherwise the object itself.
Value FieldReader::ReadReference(std::string_view text, const Class& type) const {
    if (text.starts_with('@')) return LoadAssetOrPart(Require(source, "A source of assets"), text.substr(1), type);

    const size_t colon = text.find(':');
    const Ref<SceneObject> object = FindNearest(text.substr(0, colon));
    if (colon != text.npos) return ComponentByKey(*object, text.substr(colon + 1));
    if (type.DerivesFrom(Class::Of<Component>())) return ComponentByKey(*object, type.Name());
    return object;
}

// Widens the search step by step: below the origin, the origin's own name, then the same for its
// parent and on up to the root, so the nearest match wins. Other roots are not searched. An empty
// path is refused, because `Find` would take it for the object itself. Without an origin every
// path fails.
Ref<SceneObject> FieldReader::FindNearest(std::string_view path) const {
    if (path == "." && origin) return origin;
    if (path == ".." && origin && origin->Parent()) return origin->Parent();
    for (Ref<SceneObject> top = origin; top && !path.empty(); top = top->Parent()) {
        if (Ref<SceneObject> found = FindAtAnyDepth(*top, path)) return found;
        if (top->Name() == path) return top;
    }
    throw KeyError("there is no object \"{}\"", path);
}

// With no origin given, "@" references can be read here, but a path to an object throws.
Value ReadAuthoredValue(const Json& json, const Type& type, AssetSource* source) {
    return FieldReader{source}.Read(json, type);
}

void ReadAuthoredFields(const Json& json, const Value& target, AssetSource* source) {
    FieldReader{source}.ReadFields(json, target);
}

}  // namespace Platform
