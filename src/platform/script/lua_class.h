#pragma once

#include <deque>

#include "platform/script/lua_vm.h"

namespace Platform {

/// One class description as one Lua machine sees it: the metatable of its instances and of the class itself. It is made
/// when a script first meets the class, and each member is looked up when a script first names it.
class LuaClass : public Object {
public:
    /// Lets unknown globals resolve to described classes.
    static void Install(LuaVm& vm, lua_State* L);

    /// Without a description, the class of the records that scripts can only pass on.
    static LuaClass& For(LuaVm& vm, lua_State* L, const Class* description);

    LuaClass(LuaVm& vm, lua_State* L, const Class* description);

    LuaBox& PushBox(lua_State* L, const Value& value) const;

private:
    /// The methods of one name.
    struct Overloads {
        LuaVm& vm;
        const Class& owner;
        std::vector<const Method*> ofInstance;
        std::vector<const Method*> ofClass;
    };

    template <int (LuaClass::*Metamethod)(lua_State*, LuaBox&)>
    static int Dispatch(lua_State* L);
    static int ResolveGlobal(lua_State* L);
    static int CallMethod(lua_State* L);

    int ReadMember(lua_State* L, LuaBox& self);
    int WriteMember(lua_State* L, LuaBox& self);
    int CallOrConstruct(lua_State* L, LuaBox& self);
    int Length(lua_State* L, LuaBox& self);
    int ToText(lua_State* L, LuaBox& self);
    int Collect(lua_State* L, LuaBox& self);

    const Field* FindField(lua_State* L) const;
    bool PushMethod(lua_State* L);
    std::string_view Name() const;

    LuaVm& vm;
    const Class* description;
    int metatableSlot = LUA_NOREF;
    int methodsSlot = LUA_NOREF;
    int fieldsSlot = LUA_NOREF;
    std::vector<const Method*> getItem;  ///< What serves keys that name no member.
    std::vector<const Method*> setItem;
    std::deque<Overloads> methods;
};

}  // namespace Platform
