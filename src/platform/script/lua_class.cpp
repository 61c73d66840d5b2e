#include "platform/script/lua_class.h"

namespace Platform {
namespace {

// Written in Lua so that the compiler can fold the look-up of a known method into the calling code.
constexpr std::string_view kIndexMaker = R"(
    local methods, read = ...
    return function(self, key)
        return methods[key] or read(self, key)
    end)";

/// Calls `use` with what a script passed, from some index on. The usual counts are read straight into their place.
template <class Use>
Value WithArguments(LuaVm& vm, lua_State* L, int first, const Use& use) {
    const int last = lua_gettop(L);
    switch (last - first + 1) {
        case 0: return use({});
        case 1: return use({vm.Read(L, first)});
        case 2: return use({vm.Read(L, first), vm.Read(L, last)});
        default: return use(vm.ReadAll(L, first));
    }
}

template <class T>
T& Upvalue(lua_State* L) {
    return *static_cast<T*>(lua_touserdata(L, lua_upvalueindex(1)));
}

void PushClosure(lua_State* L, lua_CFunction function, void* upvalue) {
    lua_pushlightuserdata(L, upvalue);
    lua_pushcclosure(L, function, 1);
}

/// The key of an indexing, when it can name a member.
const char* MemberName(lua_State* L) { return lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : nullptr; }

bool IsInstance(const LuaBox* box, const Class& of) {
    return box && (box->instanceOf == &of || (box->instanceOf && box->instanceOf->DerivesFrom(of)));
}

[[gnu::noinline]] const Method& ChooseAmong(const std::vector<const Method*>& overloads, Args arguments) {
    if (const Method* best = Class::Choose(overloads, arguments)) return *best;
    const Method& first = *overloads.front();
    throw TypeError("No overload of {}.{} takes these {} arguments", first.owner->Name(), first.name, arguments.size());
}

/// The most arguments that a direct call takes.
constexpr size_t kMostDirect = 8;

void ReadPlain(lua_State* L, int index, PlainArgument& argument) {
    using Kind = PlainArgument::Kind;
    argument.kind = Kind::Other;
    switch (lua_type(L, index)) {
        case LUA_TNUMBER:
            argument.kind = Kind::Number;
            argument.number = lua_tonumber(L, index);
            break;
        case LUA_TBOOLEAN:
            argument.kind = Kind::Bool;
            argument.flag = lua_toboolean(L, index) != 0;
            break;
        case LUA_TSTRING: {
            size_t size = 0;
            const char* chars = lua_tolstring(L, index, &size);
            argument.kind = Kind::Text;
            argument.text = {chars, size};
            break;
        }
        case LUA_TUSERDATA:
            if (const LuaBox* box = LuaBox::At(L, index); box && box->object) {
                argument.kind = Kind::Object;
                argument.object = box->object;
            }
            break;
        default: break;
    }
}

/// A method without rivals is not scored: converting its arguments gives the better error.
const Method& Choose(const std::vector<const Method*>& overloads, Args arguments) {
    return overloads.size() == 1 ? *overloads.front() : ChooseAmong(overloads, arguments);
}

}  // namespace

void LuaClass::Install(LuaVm& vm, lua_State* L) {
    if (luaL_loadbuffer(L, kIndexMaker.data(), kIndexMaker.size(), "=host") != 0) lua_error(L);
    vm.indexMakerSlot = luaL_ref(L, LUA_REGISTRYINDEX);

    lua_newtable(L);
    PushClosure(L, &ResolveGlobal, &vm);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, LUA_GLOBALSINDEX);
}

int LuaClass::ResolveGlobal(lua_State* L) {
    auto& vm = Upvalue<LuaVm>(L);
    return vm.Serve(L, [&] {
        const char* name = MemberName(L);
        const Class* description = name ? Class::Find(name) : nullptr;
        if (!description) return 0;
        LuaBox& box = For(vm, L, description).PushBox(L, description->Name());
        box.instanceOf = nullptr;
        box.isClass = true;
        lua_pushvalue(L, 2);
        lua_pushvalue(L, -2);
        lua_rawset(L, LUA_GLOBALSINDEX);
        return 1;
    });
}

LuaClass& LuaClass::For(LuaVm& vm, lua_State* L, const Class* description) {
    if (const auto found = vm.classes.find(description); found != vm.classes.end()) return *found->second;
    return *vm.classes.emplace(description, Make<LuaClass>(vm, L, description)).first->second;
}

LuaClass::LuaClass(LuaVm& vm, lua_State* L, const Class* description) : vm(vm), description(description) {
    if (description) {
        getItem = description->FindMethods("GetItem");
        setItem = description->FindMethods("SetItem");
    }
    luaL_checkstack(L, LUA_MINSTACK, "a class is being bound");
    for (int* slot : {&methodsSlot, &fieldsSlot}) {
        lua_newtable(L);
        *slot = luaL_ref(L, LUA_REGISTRYINDEX);
    }

    lua_newtable(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, vm.indexMakerSlot);
    lua_rawgeti(L, LUA_REGISTRYINDEX, methodsSlot);
    PushClosure(L, &Dispatch<&LuaClass::ReadMember>, this);
    lua_call(L, 2, 1);
    lua_setfield(L, -2, "__index");

    constexpr luaL_Reg kMetamethods[] = {{"__newindex", &Dispatch<&LuaClass::WriteMember>},
                                         {"__call", &Dispatch<&LuaClass::CallOrConstruct>},
                                         {"__len", &Dispatch<&LuaClass::Length>},
                                         {"__tostring", &Dispatch<&LuaClass::ToText>},
                                         {"__gc", &Dispatch<&LuaClass::Collect>}};
    for (const auto& [name, function] : kMetamethods) {
        PushClosure(L, function, this);
        lua_setfield(L, -2, name);
    }
    // Hides the metamethods from scripts, which get the class's name instead.
    lua_pushlstring(L, Name().data(), Name().size());
    lua_setfield(L, -2, "__metatable");
    metatableSlot = luaL_ref(L, LUA_REGISTRYINDEX);
}

LuaClass::~LuaClass() {
    for (const Overloads& overloads : methods) {
        if (overloads.slot != SIZE_MAX) Slots()[overloads.slot] = nullptr;
    }
}

LuaBox& LuaClass::PushBox(lua_State* L, const Value& value) const {
    LuaBox& box = LuaBox::Push(L, value);
    box.instanceOf = description;
    if (const auto* object = value.Peek<Ref<Object>>()) box.object = object->Get();
    lua_rawgeti(L, LUA_REGISTRYINDEX, metatableSlot);
    lua_setmetatable(L, -2);
    return box;
}

template <int (LuaClass::*Metamethod)(lua_State*, LuaBox&)>
int LuaClass::Dispatch(lua_State* L) {
    auto& self = Upvalue<LuaClass>(L);
    return self.vm.Serve(L, [&] { return (self.*Metamethod)(L, Require(LuaBox::At(L, 1), "The host object")); });
}

std::array<const LuaClass::Overloads*, LuaClass::kSlotCount>& LuaClass::Slots() {
    static std::array<const Overloads*, kSlotCount> slots{};
    return slots;
}

template <size_t Slot>
int LuaClass::CallSlot(lua_State* L) {
    return Call(L, *Slots()[Slot]);
}

template <size_t... Slot>
constexpr std::array<lua_CFunction, sizeof...(Slot)> LuaClass::MakeSlotted(std::index_sequence<Slot...>) {
    return {&CallSlot<Slot>...};
}

void LuaClass::PushCaller(lua_State* L, Overloads& overloads) {
    static constexpr auto kSlotted = MakeSlotted(std::make_index_sequence<kSlotCount>());
    auto& slots = Slots();
    if (const auto free = std::ranges::find(slots, nullptr); free != slots.end()) {
        *free = &overloads;
        overloads.slot = free - slots.begin();
        lua_pushcfunction(L, kSlotted[overloads.slot]);
    } else {
        PushClosure(L, &CallMethod, &overloads);
    }
}

int LuaClass::CallMethod(lua_State* L) { return Call(L, Upvalue<Overloads>(L)); }

// Not inlined, so that each slot's function is a jump.
[[gnu::noinline]] int LuaClass::Call(lua_State* L, const Overloads& overloads) {
    return overloads.vm.Serve(L, [&] {
        const int results = overloads.direct ? CallDirect(L, overloads) : -1;
        return results >= 0 ? results : CallGeneral(L, overloads);
    });
}

/// How many results the method pushed, or -1 when the general call must read its arguments.
[[gnu::always_inline]] inline int LuaClass::CallDirect(lua_State* L, const Overloads& overloads) {
    const Method& method = *overloads.direct;
    const int first = method.isStatic ? 1 : 2;
    const int count = lua_gettop(L) - first + 1;
    if (count != static_cast<int>(method.parameters.size())) return -1;
    void* address = nullptr;
    if (!method.isStatic) {
        const LuaBox* self = LuaBox::At(L, 1);
        if (!IsInstance(self, overloads.owner) || !self->object) return -1;
        address = self->object;
    }
    std::array<PlainArgument, kMostDirect> arguments;
    for (int index = 0; index < count; ++index) ReadPlain(L, first + index, arguments[index]);
    PlainResult result;
    if (!method.invokeDirect(method, address, std::span(arguments.data(), count), result)) return -1;

    using Kind = PlainResult::Kind;
    switch (result.kind) {
        case Kind::None: return 0;
        case Kind::Bool: lua_pushboolean(L, result.flag); break;
        case Kind::Integer: overloads.vm.PushInteger(L, result.integer); break;
        case Kind::Real: lua_pushnumber(L, result.real); break;
        case Kind::Other: overloads.vm.Push(L, *result.other); break;
    }
    return 1;
}

[[gnu::flatten]] int LuaClass::CallGeneral(lua_State* L, const Overloads& overloads) {
    LuaVm& vm = overloads.vm;
    const LuaBox* self = overloads.ofInstance.empty() ? nullptr : LuaBox::At(L, 1);
    const bool hasSelf = IsInstance(self, overloads.owner);
    if (!hasSelf && overloads.ofClass.empty()) {
        throw TypeError("{0}:{1} needs a {0} before the colon", overloads.owner.Name(), overloads.ofInstance[0]->name);
    }
    const Method* method = nullptr;
    const Value result = WithArguments(vm, L, hasSelf ? 2 : 1, [&](Args arguments) {
        method = &Choose(hasSelf ? overloads.ofInstance : overloads.ofClass, arguments);
        if (hasSelf && self->object) return method->CallAt(self->object, arguments);
        return hasSelf ? method->Call(self->value, arguments) : method->CallAt(nullptr, arguments);
    });
    if (method->result->kind == Type::Kind::Void) return 0;
    vm.Push(L, result);
    return 1;
}

int LuaClass::ReadMember(lua_State* L, LuaBox& self) {
    if (const Field* field = FindField(L)) {
        vm.Push(L, field->Get(self.value));
        return 1;
    }
    if (PushMethod(L)) return 1;

    const Value key = vm.Read(L, 2);
    if (self.isClass) {
        if (key != Value("New")) return 0;
        lua_pushvalue(L, 1);
    } else if (const auto* foreign = self.value.Peek<Ref<ScriptObject>>()) {
        vm.Push(L, (*foreign)->Get(key));
    } else {
        if (getItem.empty()) return 0;
        vm.Push(L, Choose(getItem, {key}).Call(self.value, {key}));
    }
    return 1;
}

int LuaClass::WriteMember(lua_State* L, LuaBox& self) {
    if (const Field* field = FindField(L)) {
        field->Set(self.value, vm.Read(L, 3));
    } else if (const auto* foreign = self.value.Peek<Ref<ScriptObject>>()) {
        (*foreign)->Set(vm.Read(L, 2), vm.Read(L, 3));
    } else if (!setItem.empty()) {
        const Value::Array arguments = vm.ReadAll(L, 2);
        Choose(setItem, arguments).Call(self.value, arguments);
    } else {
        throw KeyError("{} has no field \"{}\"", Name(), vm.Read(L, 2).ToString());
    }
    return 0;
}

int LuaClass::CallOrConstruct(lua_State* L, LuaBox& self) {
    const Value::Array arguments = vm.ReadAll(L, 2);
    if (self.isClass && description) return vm.PushAll(L, {description->Create(arguments)});
    return vm.PushAll(L, self.value.As<Callable&>().Call(arguments));
}

int LuaClass::Length(lua_State* L, LuaBox& self) {
    const Field* count = description ? description->FindField("Count") : nullptr;
    if (!count) throw TypeError("A {} has no length", Name());
    return vm.PushAll(L, {count->Get(self.value)});
}

int LuaClass::ToText(lua_State* L, LuaBox& self) { return vm.PushAll(L, {self.value.ToString()}); }

/// A script's own finaliser can still meet the box afterwards, so it is left empty rather than destroyed.
int LuaClass::Collect(lua_State*, LuaBox& self) {
    std::exchange(self, {});
    return 0;
}

const Field* LuaClass::FindField(lua_State* L) const {
    lua_rawgeti(L, LUA_REGISTRYINDEX, fieldsSlot);
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
    const auto* field = static_cast<const Field*>(lua_touserdata(L, -1));
    if (!field && description && MemberName(L) && (field = description->FindField(MemberName(L)))) {
        lua_pushlightuserdata(L, const_cast<Field*>(field));
        lua_setfield(L, -3, MemberName(L));
    }
    lua_pop(L, 2);
    return field;
}

bool LuaClass::PushMethod(lua_State* L) {
    const char* name = MemberName(L);
    const auto found = name && description ? description->FindMethods(name) : std::vector<const Method*>();
    if (found.empty()) return false;

    Overloads& overloads = methods.emplace_back(vm, *description);
    for (const Method* method : found) (method->isStatic ? overloads.ofClass : overloads.ofInstance).push_back(method);
    if (found.size() == 1 && found.front()->invokeDirect && found.front()->parameters.size() <= kMostDirect) {
        overloads.direct = found.front();
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, methodsSlot);
    PushCaller(L, overloads);
    lua_pushvalue(L, -1);
    lua_setfield(L, -3, name);
    return true;
}

std::string_view LuaClass::Name() const { return description ? std::string_view(description->Name()) : "record"; }

}  // namespace Platform
