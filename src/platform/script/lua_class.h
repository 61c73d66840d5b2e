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
    ~LuaClass() override;

    LuaBox& PushBox(lua_State* L, const Value& value) const;

private:
    /// The methods of one name.
    struct Overloads {
        LuaVm& vm;
        const Class& owner;
        std::vector<const Method*> ofInstance;
        std::vector<const Method*> ofClass;
        const Method* direct = nullptr;  ///< The only method of that name, when it can be called directly.
        size_t slot = SIZE_MAX;          ///< Its place in `Slots()`, if it has one.
    };

    // Reading a C closure's upvalue takes as long as the rest of a short call. So the first methods that scripts
    // name get C functions of their own, each of which finds its overloads in one slot of a table.
    static constexpr size_t kSlotCount = 2048;
    static std::array<const Overloads*, kSlotCount>& Slots();
    static void PushCaller(lua_State* L, Overloads& overloads);
    template <size_t Slot>
    static int CallSlot(lua_State* L);
    template <size_t... Slot>
    static constexpr std::array<lua_CFunction, sizeof...(Slot)> MakeSlotted(std::index_sequence<Slot...>);

    template <int (LuaClass::*Metamethod)(lua_State*, LuaBox&)>
    static int Dispatch(lua_State* L);
    static int ResolveGlobal(lua_State* L);
    static int CallMethod(lua_State* L);
    static int Call(lua_State* L, const Overloads& overloads);
    static int CallDirect(lua_State* L, const Overloads& overloads);
    static int CallGeneral(lua_State* L, const Overloads& overloads);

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
