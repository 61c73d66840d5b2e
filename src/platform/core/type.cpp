#include "platform/core/type.h"

#include "platform/core/class.h"
#include "platform/core/views.h"

namespace Platform {

namespace {

using Fit = Type::Fit;

Fit FitIf(bool condition, Fit fit) { return condition ? fit : Fit::None; }

bool IsTable(const Value& value) {
    const auto* script = value.Peek<Ref<ScriptObject>>();
    return script && (*script)->IsTable();
}

template <class T>
bool HoldsObject(const Value& value) {
    const auto* object = value.Peek<Ref<Object>>();
    return object && dynamic_cast<T*>(object->Get());
}

Fit FitOfNone(Type::Kind kind) {
    using enum Type::Kind;
    switch (kind) {
        case Any:
        case Object:
        case Record:
        case Json:
        case Script:
        case Optional:
        case Delegate: return Fit::Converted;
        case Bool:
        case Text:
        case List:
        case Map:
        case Arguments: return Fit::Loose;
        default: return Fit::None;
    }
}

Fit FitOfInteger(const Value& value) {
    if (value.GetKind() == Value::Kind::Enum) return Fit::Converted;
    if (!value.IsNumber()) return Fit::None;
    if (value.GetKind() == Value::Kind::Int32 || value.GetKind() == Value::Kind::Int64) return Fit::Exact;
    const auto number = value.As<double>();
    return number == std::floor(number) ? Fit::Converted : Fit::Loose;
}

Fit FitOfVector(const std::type_info& type, const Value& value) {
    const auto* vector = value.Peek<VectorValue>();
    if (!vector) return FitIf(IsTable(value), Fit::Loose);
    static const std::type_info* const kTypes[] = {&typeid(Vec2), &typeid(Vec3),  &typeid(Vec4),
                                                   &typeid(Quat), &typeid(Color), &typeid(Rect)};
    return *kTypes[static_cast<int>(vector->shape)] == type ? Fit::Exact : Fit::Loose;
}

Fit FitOfInstance(const std::type_info& type, const Value& value) {
    const Class* wanted = Class::Find(type);
    if (const auto* object = value.Peek<Ref<Object>>()) {
        const Object& instance = **object;
        return typeid(instance) == type ? Fit::Exact : FitIf(wanted && wanted->IsInstance(instance), Fit::Converted);
    }
    const auto* record = value.Peek<RecordValue>();
    if (record && *record->type == type) return Fit::Exact;
    return FitIf(record && wanted && value.GetClass() && value.GetClass()->DerivesFrom(*wanted), Fit::Converted);
}

}  // namespace

Fit Type::FitOf(const Value& value) const {
    if (value.IsNone()) return FitOfNone(kind);
    const Value::Kind held = value.GetKind();
    switch (kind) {
        case Kind::Any: return Fit::Converted;
        case Kind::Bool: return FitIf(held == Value::Kind::Bool, Fit::Exact);
        case Kind::Integer: return FitOfInteger(value);
        case Kind::Real:
            return held == Value::Kind::Float || held == Value::Kind::Double ? Fit::Exact
                                                                             : FitIf(value.IsNumber(), Fit::Converted);
        case Kind::Text: return held == Value::Kind::Text ? Fit::Exact : FitIf(value.IsNumber(), Fit::Loose);
        case Kind::Enum:
            if (const auto* enumerator = value.Peek<EnumValue>()) return FitIf(*enumerator->type == *id, Fit::Exact);
            return value.IsNumber() ? Fit::Converted : FitIf(held == Value::Kind::Text, Fit::Loose);
        case Kind::Vector: return FitOfVector(*id, value);
        case Kind::Object:
            if (held == Value::Kind::Script)
                return FitIf(*id == typeid(Object) || *id == typeid(Callable), Fit::Converted);
            return FitOfInstance(*id, value);
        case Kind::Record:
        case Kind::Struct: return FitOfInstance(*id, value);
        case Kind::Json: return held == Value::Kind::Json ? Fit::Exact : Fit::Loose;
        case Kind::Script: return FitIf(held == Value::Kind::Script, Fit::Exact);
        case Kind::List:
            return FitIf(held == Value::Kind::Array || IsTable(value) || HoldsObject<ListView>(value), Fit::Converted);
        case Kind::Map: return FitIf(IsTable(value) || HoldsObject<MapView>(value), Fit::Converted);
        case Kind::Optional: return element->FitOf(value);
        case Kind::Delegate:
            return FitIf((held == Value::Kind::Script && !IsTable(value)) || HoldsObject<Callable>(value), Fit::Exact);
        case Kind::Arguments: return FitIf(held == Value::Kind::Array, Fit::Exact);
        case Kind::Void:
        case Kind::Chain: break;
    }
    return Fit::None;
}

std::string Type::Name() const {
    switch (kind) {
        case Kind::Any: return "value";
        case Kind::Integer: return "integer";
        case Kind::Real: return "number";
        case Kind::Text: return "text";
        case Kind::Vector: return *id == typeid(Color) ? "colour" : "vector";
        case Kind::Json: return "JSON";
        case Kind::Script: return "script table or function";
        case Kind::List: return "list of " + element->Name();
        case Kind::Map: return "map of " + element->Name();
        case Kind::Optional: return element->Name();
        case Kind::Delegate: return "function";
        case Kind::Arguments: return "array";
        default: return TypeName(*id);
    }
}

}  // namespace Platform
