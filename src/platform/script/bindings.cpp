/*
 * Describes to scripts the host types they may use: views of lists, maps and listener chains,
 * waits, 64-bit arithmetic, rotations and the Lua state itself. The small adapters translate
 * between script and host habits, above all list positions that start at 1. `DescribeScripting`
 * gathers all the descriptions and is handed to the `Bindings` object at the end.
 */
#include "platform/core/describe.h"
#include "platform/core/numbers.h"
#include "platform/script/lua_pump.h"

namespace Platform {
namespace {

/// Scripts count from 1.
size_t Position(int64_t index) {
    // Position 1 becomes index 0. Only the lower bound is checked here, as subtracting from 0
    // would wrap to a huge unsigned index.
    if (index < 1) throw IndexError("A list has no position {}", index);
    return static_cast<size_t>(index - 1);
}

Value ItemOrNone(ListView& list, const Value& index) {
    // The order matters: the value must be a number, and at least 1, before it is converted to an
    // unsigned type that has no negatives. In a list of 3, index 3 reads item 2 counted from 0,
    // while 0, 4 or a text key gives an empty value.
    const bool isInside = index.IsNumber() && index.As<double>() >= 1 && index.As<size_t>() <= list.Count();
    return isInside ? list.Get(index.As<size_t>() - 1) : Value();
}

void DescribeViews() {
    // Reading outside the list gives an empty value through `ItemOrNone`, but writing, inserting
    // or removing at a position below 1 throws through `Position`.
    Describe<ListView>("ListView")
        .Property("Count", &ListView::Count)
        .Method("GetItem", &ItemOrNone)
        .Method("SetItem", [](ListView& list, int64_t index, const Value& item) { list.Set(Position(index), item); })
        .Method("Insert", [](ListView& list, int64_t index, const Value& item) { list.Insert(Position(index), item); })
        .Method("RemoveAt", [](ListView& list, int64_t index) { list.RemoveAt(Position(index)); })
        .Method("Add", &ListView::Add)
        .Method("Clear", &ListView::Clear)
        .Method("ToTable", [](ListView& list) { return Value(list).Items(); });
    // Keys are passed on as they are, without the shift that list positions get.
    Describe<MapView>("MapView")
        .Property("Count", &MapView::Count)
        .Property("Keys",
                  [](MapView& map) {
                      // A new array, so that a script may change the map while it goes through the
                      // keys.
                      Value::Array keys;
                      for (const auto& [key, mapped] : map.Entries()) keys.push_back(key);
                      return keys;
                  })
        .Method("GetItem", &MapView::Get)
        .Method("SetItem", &MapView::Set)
        .Method("ContainsKey", &MapView::ContainsKey)
        .Method("Remove", &MapView::Remove)
        .Method("Clear", &MapView::Clear);
    Describe<ChainView>("ChainView")
        .Method("AddListener", &ChainView::AddListener)
        .Method("RemoveListener", &ChainView::RemoveListener)
        .Method("RemoveAllListeners", &ChainView::RemoveAllListeners)
        .Method("Invoke", &ChainView::Invoke);
}

// The sum or difference of two 64-bit integers always fits in 128 bits, so it is exact when it
// gets here. INT64_MAX + 1 thus arrives as its true value and throws, where 64-bit signed
// arithmetic would already have overflowed.
int64_t Checked(__int128 exact) {
    if (exact < INT64_MIN || exact > INT64_MAX) throw OverflowError("The result does not fit in 64 bits");
    return static_cast<int64_t>(exact);
}

/// What the preludes need of the host.
void DescribeArithmetic() {
    // `ToNumber` is exact only up to 2^53 in magnitude; 2^53 + 1, for one, has no double of its
    // own. `Compare` gives -1, 0 or 1: for 3 and 5 it is 0 - 1 = -1.
    DescribeNamespace("Int64")
        .StaticMethod("Parse", &Parse<int64_t>)
        .StaticMethod("ToString", [](int64_t value) { return ToText(value); })
        .StaticMethod("ToNumber", [](int64_t value) { return static_cast<double>(value); })
        .StaticMethod("Compare", [](int64_t a, int64_t b) { return (a > b) - (a < b); })
        .StaticMethod("Add", [](int64_t a, int64_t b) { return Checked(__int128{a} + b); })
        .StaticMethod("Subtract", [](int64_t a, int64_t b) { return Checked(__int128{a} - b); });
    // The order in `Combine` matters: turning a vector by the result applies `b` first and then
    // `a`.
    DescribeNamespace("Rotations")
        .StaticMethod("FromEuler", &FromEuler)
        .StaticMethod("ToEuler", &ToEuler)
        .StaticMethod("Combine", [](Quat a, Quat b) { return a * b; })
        .StaticMethod("Turn", [](Quat rotation, Vec3 vector) { return rotation * vector; });
}

void DescribeScripting() {
    DescribeViews();
    Describe<Wait>("Wait")
        .StaticMethod("NextFrame", &NextFrame)
        .StaticMethod("NextFixedStep", &NextFixedStep)
        .StaticMethod("EndOfFrame", &EndOfFrame)
        .StaticMethod("Seconds", &Seconds)
        .StaticMethod("UnscaledSeconds", &UnscaledSeconds);
    DescribeArithmetic();
    Describe<LuaState>("LuaState")
        .Method("DoString", &LuaState::DoString, {"chunk"})
        .Method("DoFile", &LuaState::DoFile)
        .Method("CollectGarbage", &LuaState::CollectGarbage);
    // `Component` is named as the base class, which `SceneObject::AddComponent` demands of a class
    // it is given by name.
    Describe<LuaPump, Component>("LuaPump").State("state", &LuaPump::state);
}

// Constructed during static initialization; nothing else here refers to `DescribeScripting`, so
// without this object none of the descriptions would be made.
const Bindings kBindings(DescribeScripting);

}  // namespace
}  // namespace Platform
