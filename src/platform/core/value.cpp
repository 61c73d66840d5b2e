#include "platform/core/value.h"

#include "platform/core/class.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/core/views.h"
#include "platform/json/json.h"

namespace Platform {

namespace {

using Shape = VectorValue::Shape;

std::string_view KindName(Value::Kind kind) {
    constexpr std::string_view kNames[] = {"none",
                                           "bool",
                                           "integer",
                                           "integer",
                                           "number",
                                           "number",
                                           "text",
                                           "enumerator",
                                           "vector",
                                           "object",
                                           "record",
                                           "JSON",
                                           "script table or function",
                                           "array"};
    return kNames[static_cast<int>(kind)];
}

template <class View>
Ref<View> ViewIn(const Value& value) {
    const auto* object = value.Peek<Ref<Object>>();
    return object ? object->As<View>() : Ref<View>();
}

Ref<ScriptObject> TableIn(const Value& value) {
    const auto* script = value.Peek<Ref<ScriptObject>>();
    return script && (*script)->IsTable() ? *script : Ref<ScriptObject>();
}

/// A script may write a vector as {x = 1, y = 2}, or a colour as {r = 1, g = 0, b = 0}.
Vec4 VectorFromTable(ScriptObject& table, Shape shape) {
    using Names = std::array<const char*, 4>;
    const Names names = shape == Shape::Color  ? Names{"r", "g", "b", "a"}
                        : shape == Shape::Rect ? Names{"x", "y", "width", "height"}
                                               : Names{"x", "y", "z", "w"};
    Vec4 numbers(0, 0, 0, shape == Shape::Color || shape == Shape::Quat ? 1 : 0);
    for (int index = 0; index < 4; ++index) {
        numbers[index] = table.Get(names[index]).As<std::optional<float>>().value_or(numbers[index]);
    }
    return numbers;
}

std::string VectorText(const VectorValue& vector) {
    const int count = vector.shape == Shape::Vec2 ? 2 : vector.shape == Shape::Vec3 ? 3 : 4;
    std::vector<std::string> numbers;
    for (int index = 0; index < count; ++index) numbers.push_back(ToText(vector.numbers[index]));
    return "(" + Join(numbers, ", ") + ")";
}

Json JsonFrom(const Value& value, int depth) {
    constexpr int kMaxDepth = 64;  // A script's table may contain itself.
    if (depth > kMaxDepth) throw ArgumentError("A value nests too deeply to become JSON");
    switch (value.GetKind()) {
        case Value::Kind::None: return nullptr;
        case Value::Kind::Bool: return value.As<bool>();
        case Value::Kind::Int32:
        case Value::Kind::Int64:
        case Value::Kind::Enum: return value.As<int64_t>();
        case Value::Kind::Float: return Parse<double>(value.ToString());
        case Value::Kind::Double: return value.As<double>();
        case Value::Kind::Text: return Json(value.As<std::string_view>());
        case Value::Kind::Json: return value.As<Json&>();
        default: break;
    }
    const bool isTable = !TableIn(value).IsEmpty();
    if (ViewIn<MapView>(value) || (isTable && value.Items().empty())) {
        JsonObject object;
        for (const auto& [key, mapped] : value.Entries()) object[key.ToString()] = JsonFrom(mapped, depth + 1);
        return object;
    }
    JsonArray array;
    for (const Value& item : value.Items()) array.push_back(JsonFrom(item, depth + 1));
    return array;
}

}  // namespace

void Value::HoldRecord(RecordValue declared, RecordValue mostDerived) {
    held = Class::Find(*mostDerived.type) ? std::move(mostDerived) : std::move(declared);
}

void Value::HoldEntries(std::vector<std::pair<Value, Value>> entries) { *this = MakeMap(std::move(entries)); }

void Value::ThrowNot(const Type& wanted) const {
    const Class* type = GetClass();
    throw TypeError("Expected {}, but got {}", wanted.Name(), type ? type->Name() : KindName(GetKind()));
}

bool Value::ToBool() const {
    if (const auto* flag = Peek<bool>()) return *flag;
    if (!IsNone()) ThrowNot(TypeOf<bool>());
    return false;
}

int64_t Value::ToInteger(int64_t min, int64_t max) const {
    int64_t number = 0;
    switch (GetKind()) {
        case Kind::Int32: number = *Peek<int32_t>(); break;
        case Kind::Int64: number = *Peek<int64_t>(); break;
        case Kind::Enum: number = Peek<EnumValue>()->number; break;
        case Kind::Float:
        case Kind::Double: {
            const double real = ToReal();
            if (!(real >= -0x1p63 && real < 0x1p63)) throw OverflowError("{} does not fit in an integer", real);
            number = static_cast<int64_t>(real);
            break;
        }
        default: ThrowNot(TypeOf<int>());
    }
    if (number < min || number > max) throw OverflowError("{} lies outside {} to {}", number, min, max);
    return number;
}

double Value::ToReal() const {
    switch (GetKind()) {
        case Kind::Double: return *Peek<double>();
        case Kind::Float: return *Peek<float>();
        case Kind::Int32: return *Peek<int32_t>();
        case Kind::Int64: return static_cast<double>(*Peek<int64_t>());
        default: ThrowNot(TypeOf<double>());
    }
}

std::string Value::ToText() const { return IsNumber() ? ToString() : std::string(ViewText()); }

std::string_view Value::ViewText() const {
    if (const auto* text = Peek<std::string>()) return *text;
    if (!IsNone()) ThrowNot(TypeOf<std::string>());
    return {};
}

int64_t Value::ToEnumerator(const std::type_info& type) const {
    if (const auto* name = Peek<std::string>()) {
        const Field* enumerator = Class::Of(type).FindField(*name);
        if (!enumerator) throw KeyError("{} has no value \"{}\"", TypeName(type), *name);
        return enumerator->constant.As<int64_t>();
    }
    const int64_t number = ToInteger(INT32_MIN, UINT32_MAX);
    const auto* given = Peek<EnumValue>();
    const Class* enumeration = given && *given->type == type ? nullptr : Class::Find(type);
    if (!enumeration) return number;

    // Enumerators index tables, so a number from a script or a template must lie between the first and the last.
    const auto numberOf = [](const Field& enumerator) { return enumerator.constant.As<int64_t>(); };
    const auto [least, most] = std::ranges::minmax_element(enumeration->OwnFields(), {}, numberOf);
    if (number < numberOf(*least) || number > numberOf(*most)) {
        throw KeyError("{} has no value {}", enumeration->Name(), number);
    }
    return number;
}

Vec4 Value::ToVector(Shape shape) const {
    if (const auto* vector = Peek<VectorValue>()) return vector->numbers;
    const Ref<ScriptObject> table = TableIn(*this);
    if (table.IsEmpty()) ThrowNot(shape == Shape::Color ? TypeOf<Color>() : TypeOf<Vec4>());
    return VectorFromTable(*table, shape);
}

std::shared_ptr<Json> Value::ToJson() const {
    if (const auto* json = Peek<std::shared_ptr<Json>>()) return *json;
    return IsNone() ? nullptr : std::make_shared<Json>(JsonFrom(*this, 0));
}

Ref<Object> Value::ToObject(const Type& wanted) const {
    if (const auto* object = Peek<Ref<Object>>()) return *object;
    if (const auto* script = Peek<Ref<ScriptObject>>()) return *script;
    if (!IsNone()) ThrowNot(wanted);
    return {};
}

Ref<Callable> Value::ToCallable() const {
    if (!IsNone() && !Is<Callback>()) ThrowNot(TypeOf<Callback>());
    return As<Ref<Callable>>();
}

std::string Value::ToString() const {
    switch (GetKind()) {
        case Kind::None: return {};
        case Kind::Bool: return Platform::ToText(ToBool());
        case Kind::Int32:
        case Kind::Int64: return Platform::ToText(As<int64_t>());
        case Kind::Float: return Platform::ToText(*Peek<float>());
        case Kind::Double: return Platform::ToText(*Peek<double>());
        case Kind::Text: return *Peek<std::string>();
        case Kind::Enum: {
            const EnumValue& enumerator = *Peek<EnumValue>();
            const Class* type = Class::Find(*enumerator.type);
            return type ? type->EnumeratorName(enumerator.number) : Platform::ToText(enumerator.number);
        }
        case Kind::Vector: return VectorText(*Peek<VectorValue>());
        case Kind::Json: return TextForm(*ToJson());
        default: return GetClass() ? GetClass()->Name() : std::string(KindName(GetKind()));
    }
}

Value::Array Value::Items() const {
    if (IsNone()) return {};
    if (const auto* array = Peek<std::shared_ptr<const Array>>()) return **array;
    if (const auto table = TableIn(*this); !table.IsEmpty()) return table->Items();

    const auto list = ViewIn<ListView>(*this);
    if (!list) ThrowNot(TypeOf<Array>());
    Array items;
    for (size_t index = 0; index < list->Count(); ++index) items.push_back(list->Get(index));
    return items;
}

std::vector<std::pair<Value, Value>> Value::Entries() const {
    if (IsNone()) return {};
    if (const auto table = TableIn(*this); !table.IsEmpty()) return table->Entries();

    const auto map = ViewIn<MapView>(*this);
    if (!map) throw TypeError("Expected a map, but got {}", KindName(GetKind()));
    return map->Entries();
}

const Class* Value::GetClass() const {
    if (const auto* object = Peek<Ref<Object>>()) return &(*object)->GetClass();
    if (const auto* record = Peek<RecordValue>()) return Class::Find(*record->type);
    return GetKind() == Kind::Json ? Class::Find(typeid(Json)) : nullptr;
}

void* Value::AddressAs(const std::type_info& type) const {
    void* address = nullptr;
    if (const auto* object = Peek<Ref<Object>>()) {
        address = GetClass()->Upcast(object->Get(), type);
        // A description may skip a base that is described too.
        const Class* wanted = address ? nullptr : Class::Find(type);
        if (wanted && wanted->IsInstance(**object)) address = object->Get();
    } else if (const auto* record = Peek<RecordValue>()) {
        if (*record->type == type) return record->data.get();
        if (const Class* described = GetClass()) address = described->Upcast(record->data.get(), type);
    } else if (GetKind() == Kind::Json && type == typeid(Json)) {
        address = ToJson().get();
    }
    if (!address) ThrowNot({Type::Kind::Record, &type});
    return address;
}

bool Value::operator==(const Value& other) const {
    if (GetKind() == other.GetKind()) return held == other.held;
    const auto isWhole = [](Kind kind) { return kind == Kind::Int32 || kind == Kind::Int64 || kind == Kind::Enum; };
    if (isWhole(GetKind()) && isWhole(other.GetKind())) return As<int64_t>() == other.As<int64_t>();
    return IsNumber() && other.IsNumber() && ToReal() == other.ToReal();
}

Value Callable::CallForValue(Args arguments) {
    Value::Array results = Call(arguments);
    return results.empty() ? Value() : std::move(results.front());
}

}  // namespace Platform
