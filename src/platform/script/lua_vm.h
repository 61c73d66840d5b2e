#pragma once

#include <unordered_map>

#include <lua.hpp>

#include "platform/core/class.h"

namespace Platform {

class LuaReference;

/// The Lua machine behind a `LuaState`, and the two crossings between it and the host. Only this folder sees it.
///
/// A Lua error unwinds like a foreign exception, and must never meet host code. So the host touches the Lua stack
/// only inside `Run`, and every C function that Lua calls does its work inside `Serve`.
class LuaVm : public Object {
public:
    LuaVm();

    /// Calls `work(L)` in protected mode on an empty stack, which is dropped afterwards. Throws `ScriptError`.
    template <class Work>
    void Run(const Work& work) {
        RunErased([](const void* erased, lua_State* L) { (*static_cast<const Work*>(erased))(L); }, &work);
    }

    /// Returns what `work()` does, which is its number of results, and turns what it throws into a Lua error.
    template <class Work>
    int Serve(lua_State* L, const Work& work) {
        try {
            const Serving serving(*this, L);
            return work();
        } catch (const std::exception& error) {
            PushError(L, error);
        }
        return lua_error(L);
    }

    // Most of what crosses is a number, so that case is inline.
    void Push(lua_State* L, const Value& value) {
        if (const auto* number = value.Peek<int32_t>()) return lua_pushnumber(L, *number);
        PushAny(L, value);
    }
    Value Read(lua_State* L, int index) {
        const int type = lua_type(L, index);
        return type == LUA_TNUMBER ? FromNumber(lua_tonumber(L, index)) : ReadOther(L, index, type);
    }

    /// Boxes it when Lua would not write it exactly.
    void PushInteger(lua_State* L, int64_t number) {
        if (number >= -kLongestPlainInteger && number <= kLongestPlainInteger) {
            return lua_pushnumber(L, static_cast<double>(number));
        }
        PushLongInteger(L, number);
    }
    int PushAll(lua_State* L, Args values);
    /// From that index to the top.
    Value::Array ReadAll(lua_State* L, int first);
    /// Calls the value on top of the stack, and returns all its results.
    Value::Array CallTop(lua_State* L, Args arguments);

    /// Lets go of the tables and functions that only the machine still refers to.
    void SweepReferences();

    /// Makes every reference inert, and frees the machine as soon as no script is running.
    void Close();

private:
    friend class LuaClass;

    /// While a script's thread calls the host, calls back into Lua run on that thread.
    struct Serving {
        Serving(LuaVm& vm, lua_State* L) : vm(vm), outer(std::exchange(vm.current, L)) {}
        ~Serving() { vm.current = outer; }

        LuaVm& vm;
        lua_State* outer;
    };

    /// A table that the registry holds for the machine's life.
    struct Anchor {
        int slot = LUA_NOREF;
        const void* address = nullptr;
    };

    using ErasedWork = void (*)(const void* work, lua_State* L);

    static void PushError(lua_State* L, const std::exception& error);
    void RunErased(ErasedWork call, const void* work);
    void FreeIfIdle();

    /// A whole number becomes an integer, as far as a double holds those exactly.
    static Value FromNumber(double number) {
        const double size = std::abs(number);
        if (size <= INT32_MAX && static_cast<int32_t>(number) == number) return static_cast<int32_t>(number);
        return size <= 0x1p53 && std::trunc(number) == number ? Value(static_cast<int64_t>(number)) : Value(number);
    }

    void MakeValueTables(lua_State* L);
    void PushAny(lua_State* L, const Value& value);
    // Lua and cjson write 14 digits of a number, so a longer integer would change on its way into a text.
    static constexpr int64_t kLongestPlainInteger = 99'999'999'999'999;

    void PushLongInteger(lua_State* L, int64_t number);
    void PushVector(lua_State* L, const VectorValue& vector);
    void PushArray(lua_State* L, const Value::Array& items);
    void PushInstance(lua_State* L, const Value& value, const void* identity);
    Value ReadOther(lua_State* L, int index, int type);
    std::optional<VectorValue> ReadVector(lua_State* L, int index);
    Value Intern(lua_State* L, int index);

    lua_State* main = nullptr;
    lua_State* current = nullptr;
    int depth = 0;
    int runnerSlot = LUA_NOREF;
    int tracebackSlot = LUA_NOREF;
    int indexMakerSlot = LUA_NOREF;

    std::array<Anchor, 6> vectorTypes;  ///< By `VectorValue::Shape`.
    Anchor int64Type;
    Anchor boxes;  ///< Weak: the one box of each host instance that scripts still hold.

    /// The machine holds a handle to each, so that the host may drop its own on any thread.
    std::unordered_map<const void*, Ref<LuaReference>> references;
    size_t sweepAt = 0;
    std::unordered_map<const Class*, Ref<class LuaClass>> classes;
};

/// A host value as Lua holds it: the content of a userdata.
struct LuaBox {
    /// Pushes a new one, without a metatable.
    static LuaBox& Push(lua_State* L, Value value);

    /// Null when anything else lies at that index.
    static LuaBox* At(lua_State* L, int index) {
        auto* box = static_cast<LuaBox*>(lua_touserdata(L, index));
        return box && lua_objlen(L, index) == sizeof(LuaBox) && box->tag == kTag ? box : nullptr;
    }

    static constexpr uint64_t kTag = 0x48616c6d6f726121;

    uint64_t tag = kTag;
    Value value;  ///< For a class itself, its name.
    const Class* instanceOf = nullptr;
    Object* object = nullptr;
    bool isClass = false;
};

}  // namespace Platform
