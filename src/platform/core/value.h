#pragma once

#include <initializer_list>
#include <span>
#include <variant>

#include "platform/core/type.h"

namespace Platform {

/// An enumerator, with its enumeration.
struct EnumValue {
    int64_t number = 0;
    const std::type_info* type = nullptr;

    bool operator==(const EnumValue& other) const { return number == other.number; }
};

/// A vector, a quaternion (x, y, z, w), a colour or a rectangle.
struct VectorValue {
    enum class Shape { Vec2, Vec3, Vec4, Quat, Color, Rect };

    Vec4 numbers;
    Shape shape = Shape::Vec4;

    bool operator==(const VectorValue&) const = default;
};

/// A shared instance of a class that is not an `Object`.
struct RecordValue {
    std::shared_ptr<void> data;  ///< Points at a `type`.
    const std::type_info* type = nullptr;

    bool operator==(const RecordValue& other) const { return data == other.data; }
};

/// Anything that an event, a window parameter or a script can carry.
///
///     Value parameter = 3;                  // made from any type that `Type` names
///     int seat = parameter.As<int>();       // throws TypeError when it holds something else
///
/// Numbers convert into each other (to an integer by dropping the fraction) and into enumerations. None reads as an
/// empty handle, text, list, callback or optional. An empty handle is stored as none. Objects, records, JSON and
/// arrays are shared between copies, and compare by identity.
class Value {
public:
    /// In the order of `Held`.
    enum class Kind {
        None,
        Bool,
        Int32,
        Int64,
        Float,
        Double,
        Text,
        Enum,
        Vector,
        Object,
        Record,
        Json,
        Script,
        Array
    };
    using Array = std::vector<Value>;
    using Held = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, EnumValue,
                              VectorValue, Ref<Object>, RecordValue, std::shared_ptr<boost::json::value>,
                              Ref<ScriptObject>, std::shared_ptr<const Array>>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(EnumValue value) : held(value) {}
    Value(VectorValue value) : held(value) {}
    Value(RecordValue value) : held(std::move(value)) {}

    /// A struct is copied into a record of its own. That is never done silently.
    template <class T, class Plain = std::decay_t<T>>
    requires(!Detail::kIsOneOf<Plain, Value, std::nullptr_t, EnumValue, VectorValue, RecordValue>) explicit(
        kKindOf<Plain> == Type::Kind::Struct) Value(T&& value) {
        Hold<Plain>(std::forward<T>(value));
    }

    Kind GetKind() const { return static_cast<Kind>(held.index()); }
    bool IsNone() const { return GetKind() == Kind::None; }
    bool IsNumber() const { return GetKind() >= Kind::Int32 && GetKind() <= Kind::Double; }

    /// Whether it holds a `T`, or converts to one without a stretch: none is no `T`, and a number is no text.
    template <class T>
    bool Is() const {
        return !IsNone() && TypeOf<T>().FitOf(*this) >= Type::Fit::Converted;
    }

    /// With `T&`, the very object or record that the value holds. A `string_view` or `Args` points into the value.
    template <class T>
    T As() const;

    /// The alternative of `Held` as it is stored, or null.
    template <class T>
    const T* Peek() const {
        return std::get_if<T>(&held);
    }

    /// What a log line or a label shows of it. None gives the empty text.
    std::string ToString() const;

    /// The elements of an array, a list view or a script table.
    Array Items() const;
    /// The entries of a map view or a script table.
    std::vector<std::pair<Value, Value>> Entries() const;

    /// The description of the object, record or JSON document that it holds, or null.
    const Class* GetClass() const;
    /// The address that the members of this class work on. Throws unless the value holds an instance of it.
    void* AddressAs(const std::type_info& type) const;

    /// Numbers of different kinds are equal when their values are.
    bool operator==(const Value& other) const;

private:
    template <class Plain, class T>
    void Hold(T&& value);
    void HoldRecord(RecordValue declared, RecordValue mostDerived);
    void HoldEntries(std::vector<std::pair<Value, Value>> entries);

    [[noreturn]] void ThrowNot(const Type& wanted) const;
    bool ToBool() const;
    int64_t ToInteger(int64_t min, int64_t max) const;
    double ToReal() const;
    std::string ToText() const;
    std::string_view ViewText() const;
    int64_t ToEnumerator(const std::type_info& type) const;
    Vec4 ToVector(VectorValue::Shape shape) const;
    std::shared_ptr<boost::json::value> ToJson() const;
    Ref<Object> ToObject(const Type& wanted) const;
    Ref<class Callable> ToCallable() const;

    Held held;
};

/// The arguments of an event or a call, not owned: `Raise("Coins", {seat, 100})`.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Value> values) : values(values.begin(), values.size()) {}
    Args(std::span<const Value> values) : values(values) {}
    Args(const Value::Array& values) : values(values) {}

    size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }
    const Value* begin() const { return values.data(); }
    const Value* end() const { return values.data() + values.size(); }

    /// Throws when there is no such argument.
    const Value& operator[](size_t index) const { return At(values, index); }
    Args From(size_t index) const { return values.subspan(std::min(index, size())); }
    Value::Array Copy() const { return Value::Array(begin(), end()); }

private:
    std::span<const Value> values;
};

/// A function whose arguments are only known at run time: a script's, or a delegate that was handed to a script.
class Callable : public Object {
public:
    virtual Value::Array Call(Args arguments) = 0;

    /// The first result, or none.
    Value CallForValue(Args arguments);
};

/// A script's table or function. There is one for each, so handles to the same table are equal. It belongs to the
/// main thread. Once its script state is closed it tests false, reads as empty, and calling it does nothing.
class ScriptObject : public Callable {
public:
    virtual bool IsFunction() const = 0;
    bool IsTable() const { return !IsFunction(); }

    virtual Value Get(const Value& key) = 0;
    virtual void Set(const Value& key, const Value& value) = 0;
    /// The elements from index 1 up.
    virtual Value::Array Items() = 0;
    virtual std::vector<std::pair<Value, Value>> Entries() = 0;
};

/// Whether the delegate calls into a script.
template <class Signature>
bool IsScriptCallback(const Delegate<Signature>& delegate);

}  // namespace Platform

#include "platform/core/value_conversions.h"
