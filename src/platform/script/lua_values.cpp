// How values cross between the host and Lua.

#include "platform/script/lua_class.h"
#include "platform/script/lua_reference.h"
#include "platform/script/lua_vm.h"

namespace Platform {
namespace {

// The members stand in the order of `VectorValue::numbers`. Where `size` is below four, the
// remaining names are null and must not be read.
struct VectorType {
    const char* name;
    int size;
    std::array<const char*, 4> members;
};

// The row number is the `VectorValue::Shape`, and also the index into `LuaVm::vectorTypes`.
// Reordering the rows alone would turn one type into another as it crosses.
constexpr std::array<VectorType, 6> kVectorTypes{{{"Vector2", 2, {"x", "y"}},
                                                  {"Vector3", 3, {"x", "y", "z"}},
                                                  {"Vector4", 4, {"x", "y", "z", "w"}},
                                                  {"Quaternion", 4, {"x", "y", "z", "w"}},
                                                  {"Color", 4, {"r", "g", "b", "a"}},
                                                  {"Rect", 4, {"x", "y", "width", "height"}}}};

}  // namespace

/// The prelude gives the vector types and the long integers their operations.
void LuaVm::MakeValueTables(lua_State* L) {
    // Makes a table that serves both as a global and as a metatable. The address is taken before
    // `luaL_ref`, which pops the table. The registry slot keeps the table alive even if a script
    // overwrites the global, so the address goes on identifying the type.
    const auto anchor = [L](const char* global) {
        lua_newtable(L);
        if (global) lua_pushvalue(L, -1), lua_setglobal(L, global);
        const void* address = lua_topointer(L, -1);
        return Anchor{luaL_ref(L, LUA_REGISTRYINDEX), address};
    };
    for (size_t shape = 0; shape < vectorTypes.size(); ++shape) vectorTypes[shape] = anchor(kVectorTypes[shape].name);
    int64Type = anchor("LongInteger");
    boxes = anchor(nullptr);

    lua_rawgeti(L, LUA_REGISTRYINDEX, boxes.slot);
    lua_newtable(L);
    // Weak values let a box be collected once no script holds it, and its entry goes with it. With
    // strong values every boxed host value would live as long as the machine.
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
}

// Each path pushes exactly one value, on which the callers' relative indices depend.
void LuaVm::PushAny(lua_State* L, const Value& value) {
    using Kind = Value::Kind;
    switch (value.GetKind()) {
        case Kind::None: return lua_pushnil(L);
        case Kind::Bool: return lua_pushboolean(L, *value.Peek<bool>());
        case Kind::Int32: return lua_pushnumber(L, *value.Peek<int32_t>());
        case Kind::Int64: return PushInteger(L, *value.Peek<int64_t>());
        case Kind::Float: return lua_pushnumber(L, *value.Peek<float>());
        case Kind::Double: return lua_pushnumber(L, *value.Peek<double>());
        case Kind::Text:
            return lua_pushlstring(L, value.Peek<std::string>()->data(), value.Peek<std::string>()->size());
        case Kind::Enum: return PushInteger(L, value.Peek<EnumValue>()->number);
        case Kind::Vector: return PushVector(L, *value.Peek<VectorValue>());
        case Kind::Object: return PushInstance(L, value, value.Peek<Ref<Object>>()->Identity());
        case Kind::Record: return PushInstance(L, value, value.Peek<RecordValue>()->data.get());
        case Kind::Json: return PushInstance(L, value, value.Peek<std::shared_ptr<boost::json::value>>()->get());
        case Kind::Array: return PushArray(L, **value.Peek<std::shared_ptr<const Value::Array>>());
        case Kind::Script: break;
    }
    const Ref<ScriptObject>& script = *value.Peek<Ref<ScriptObject>>();
    if (!script) return lua_pushnil(L);
    const auto* reference = dynamic_cast<const LuaReference*>(script.Get());
    // A reference of this machine goes back as the very table or function it stands for. One of
    // another machine, or an inert one, is boxed like a host instance, because its slot number
    // means nothing in this registry.
    if (reference && reference->BelongsTo(*this)) return reference->Push(L);
    PushInstance(L, value, script.Identity());
}

int LuaVm::PushAll(lua_State* L, Args values) {
    const int count = static_cast<int>(values.size());
    // Lua promises a C function only `LUA_MINSTACK` free slots. Room is made for all the values,
    // plus as much again as pushing a single one may need. Failure raises a Lua error, so this
    // needs protected mode.
    luaL_checkstack(L, count + LUA_MINSTACK, "too many values");
    for (const Value& value : values) Push(L, value);
    return count;
}

// When `first` is one past the top there is nothing to read, and the list is empty.
Value::Array LuaVm::ReadAll(lua_State* L, int first) {
    const int last = lua_gettop(L);
    Value::Array values;
    values.reserve(last - first + 1);
    for (int index = first; index <= last; ++index) values.push_back(Read(L, index));
    return values;
}

/// Equal long integers share one box, so that they compare equal and serve as table keys.
void LuaVm::PushLongInteger(lua_State* L, int64_t number) {
    // The key is text because a double would merge neighbours: 9007199254740993 would become
    // 9007199254740992. Instances are keyed by light userdata in the same table, so the two cannot
    // collide.
    const std::string digits = std::to_string(number);
    lua_rawgeti(L, LUA_REGISTRYINDEX, boxes.slot);
    lua_getfield(L, -1, digits.c_str());
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        LuaBox::Push(L, number);
        lua_rawgeti(L, LUA_REGISTRYINDEX, int64Type.slot);
        lua_setmetatable(L, -2);
        // `lua_setfield` pops the copy it stores, and the other copy stays as the result.
        lua_pushvalue(L, -1);
        lua_setfield(L, -3, digits.c_str());
    }
    lua_remove(L, -2);
}

void LuaVm::PushVector(lua_State* L, const VectorValue& vector) {
    const auto shape = static_cast<size_t>(vector.shape);
    const VectorType& type = kVectorTypes[shape];
    lua_createtable(L, 0, type.size);
    // The script gets a copy, so changing its members leaves the host's vector as it was. The
    // metatable is set after the members, so that no `__newindex` takes part in filling them.
    for (int member = 0; member < type.size; ++member) {
        lua_pushnumber(L, vector.numbers[member]);
        lua_setfield(L, -2, type.members[member]);
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, vectorTypes[shape].slot);
    lua_setmetatable(L, -2);
}

void LuaVm::PushArray(lua_State* L, const Value::Array& items) {
    luaL_checkstack(L, LUA_MINSTACK, "lists are nested too deeply");
    const int count = static_cast<int>(items.size());
    lua_createtable(L, count, 0);
    for (int index = 0; index < count; ++index) {
        Push(L, items[index]);
        lua_rawseti(L, -2, index + 1);
    }
    // A none leaves a hole, which makes Lua's `#` unreliable. The list 1, none, 3 therefore
    // becomes a table with entries 1 and 3 and `n` = 3. Without a none, no `n` is written.
    if (std::ranges::any_of(items, &Value::IsNone)) {
        lua_pushinteger(L, count);
        lua_setfield(L, -2, "n");
    }
}

// Looks the instance up by its address, so that pushing it again gives the same userdata while a
// script holds it. Scripts can then compare instances and use them as table keys.
void LuaVm::PushInstance(lua_State* L, const Value& value, const void* identity) {
    void* const key = const_cast<void*>(identity);
    const Class* description = value.GetClass();
    lua_rawgeti(L, LUA_REGISTRYINDEX, boxes.slot);
    lua_pushlightuserdata(L, key);
    lua_rawget(L, -2);

    // A record has the same address as its first member, so the class must agree too.
    if (const LuaBox* known = LuaBox::At(L, -1); !known || known->instanceOf != description) {
        lua_pop(L, 1);
        LuaClass::For(*this, L, description).PushBox(L, value);
        lua_pushlightuserdata(L, key);
        lua_pushvalue(L, -2);
        // The stack now holds the table of boxes, the box, the key and a second box, so -4 is the
        // table. The first box remains as the result.
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

// Handles what `Read` does not: everything but numbers. Tables that are no vectors, functions,
// threads and foreign userdata end up in `Intern`.
Value LuaVm::ReadOther(lua_State* L, int index, int type) {
    switch (type) {
        case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
        case LUA_TSTRING: {
            size_t size = 0;
            const char* text = lua_tolstring(L, index, &size);
            // The length comes from Lua, so text with zero bytes in it crosses whole.
            return std::string_view(text, size);
        }
        case LUA_TNONE:
        case LUA_TNIL:
        case LUA_TLIGHTUSERDATA: return {};  // The last is cjson's null.
        case LUA_TUSERDATA:
            if (const LuaBox* box = LuaBox::At(L, index)) return box->value;
            break;
        case LUA_TTABLE:
            if (const auto vector = ReadVector(L, index)) return *vector;
            break;
        default: break;
    }
    return Intern(L, index);
}

// A table counts as a vector only by its metatable, so a plain table with `x` and `y` gives
// nothing and is interned instead.
std::optional<VectorValue> LuaVm::ReadVector(lua_State* L, int index) {
    if (!lua_getmetatable(L, index)) return {};
    const auto found = std::ranges::find(vectorTypes, lua_topointer(L, -1), &Anchor::address);
    lua_pop(L, 1);
    if (found == vectorTypes.end()) return {};

    const VectorType& type = kVectorTypes[found - vectorTypes.begin()];
    // Numbers that the shape lacks stay zero: a Vector2 of 1 and 2 becomes 1, 2, 0, 0.
    VectorValue vector{Vec4(0), static_cast<VectorValue::Shape>(found - vectorTypes.begin())};
    for (int member = 0; member < type.size; ++member) {
        lua_getfield(L, index, type.members[member]);
        // Lua also accepts a text such as "1.5" as a number here. A missing member is an error and
        // does not count as zero.
        if (!lua_isnumber(L, -1)) throw TypeError("The {} of a {} is not a number", type.members[member], type.name);
        vector.numbers[member] = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    return vector;
}

}  // namespace Platform
