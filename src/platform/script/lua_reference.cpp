#include "platform/script/lua_reference.h"

namespace Platform {
namespace {

// A table may claim any length in its field "n".
constexpr double kLongestClaimedLength = 1 << 20;

void RequireTable(lua_State* L) {
    if (!lua_istable(L, 1)) throw TypeError("A table was expected, not a {}", luaL_typename(L, 1));
}

int LengthOf(lua_State* L) {
    lua_pushliteral(L, "n");
    lua_rawget(L, 1);
    const double claimed = lua_tonumber(L, -1);
    const int length = static_cast<int>(lua_objlen(L, 1));
    return claimed > length && claimed <= kLongestClaimedLength ? static_cast<int>(claimed) : length;
}

}  // namespace

template <class Work>
void LuaReference::With(const Work& work) {
    if (!vm) return;
    LuaVm& machine = *vm;
    machine.Run([&](lua_State* L) {
        Push(L);
        work(machine, L);
    });
}

Value::Array LuaReference::Call(Args arguments) {
    Value::Array results;
    With([&](LuaVm& machine, lua_State* L) { results = machine.CallTop(L, arguments); });
    return results;
}

Value LuaReference::Get(const Value& key) {
    Value value;
    With([&](LuaVm& machine, lua_State* L) {
        machine.Push(L, key);
        lua_gettable(L, 1);
        value = machine.Read(L, 2);
    });
    return value;
}

void LuaReference::Set(const Value& key, const Value& value) {
    With([&](LuaVm& machine, lua_State* L) {
        machine.Push(L, key);
        machine.Push(L, value);
        lua_settable(L, 1);
    });
}

Value::Array LuaReference::Items() {
    Value::Array items;
    With([&](LuaVm& machine, lua_State* L) {
        RequireTable(L);
        for (int index = 1, length = LengthOf(L); index <= length; ++index) {
            lua_rawgeti(L, 1, index);
            items.push_back(machine.Read(L, -1));
            lua_pop(L, 1);
        }
    });
    return items;
}

std::vector<std::pair<Value, Value>> LuaReference::Entries() {
    std::vector<std::pair<Value, Value>> entries;
    With([&](LuaVm& machine, lua_State* L) {
        RequireTable(L);
        for (lua_pushnil(L); lua_next(L, 1) != 0; lua_pop(L, 1)) {
            entries.emplace_back(machine.Read(L, 2), machine.Read(L, 3));
        }
    });
    return entries;
}

}  // namespace Platform
