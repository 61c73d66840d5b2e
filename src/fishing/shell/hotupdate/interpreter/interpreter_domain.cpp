/*
 * Owns a Lua state and the tables of shapes, converters and adaptors that its scripts look up by
 * name. Work that needs Lua itself goes through helper functions that the constructor loads.
 */
#include "fishing/shell/hotupdate/interpreter/interpreter_domain.h"

namespace Fish {

using namespace Platform;

namespace {

// Runs once, in the constructor. It moves the value types into a local table until they are bound,
// and puts an empty `Log` in front of the original, so replacements leave that one untouched. In
// `redirectLog`, level 2 starts the stack at the script's calling line, and `sub(2)` drops the
// newline that follows the empty message. `nparams` counts `self` but not `...`.
constexpr char kHelpers[] = R"lua(
    local withheld = {}
    for _, name in ipairs({ "Vector2", "Vector3", "Quaternion" }) do
        withheld[name], _G[name] = _G[name], nil
    end
    Log = setmetatable({}, { __index = Log })

    return {
        bindValueType = function(name) _G[name] = assert(withheld[name], name .. " is no value type") end,
        redirectLog = function(operation, replacement)
            Log[operation] = function(message)
                replacement(tostring(message), debug.traceback("", 2):sub(2))
            end
        end,
        findMethod = function(owner, name, count)
            local method = owner[name]
            return type(method) == "function" and debug.getinfo(method, "u").nparams == count and method or nil
        end,
    }
)lua";

template <class Row>
Row Registered(const std::map<std::string, Row>& rows, const std::string& name, std::string_view kind) {
    const auto found = rows.find(name);
    if (found == rows.end()) throw KeyError("No {} is registered as \"{}\"", kind, name);
    return found->second;
}

}  // namespace

InterpreterDomain::InterpreterDomain() : lua(Make<LuaState>()) {
    helpers = At(lua->DoString(kHelpers, "domain"), 0).As<Script>();
    lua->SetGlobal("Domain", Ref(this));
    RegisterShape("()", [](const Value& callback) { return Value(callback.As<Callback>()); });
}

// The state goes first: its global `Domain` refers back to this object.
void InterpreterDomain::EndLife() {
    lua->Close();
    Object::EndLife();
}

Value InterpreterDomain::CallHelper(const char* name, Args arguments) const {
    // Once `EndLife` has closed the state, no helper may be called.
    RequireAlive();
    return helpers->Get(name).As<Script>()->CallForValue(arguments);
}

void InterpreterDomain::RegisterConverter(std::string delegateType, Text shapeName) {
    // Copies the function, so registering the shape again later leaves this converter as it was.
    converters[std::move(delegateType)] = Registered(shapes, shapeName, "shape");
}

void InterpreterDomain::RegisterValueType(Text name) { CallHelper("bindValueType", {name}); }

void InterpreterDomain::RedirectLog(Text operation, Delegate<void(Text, Text)> replacement) {
    CallHelper("redirectLog", {operation, replacement});
}

Value InterpreterDomain::MakeCallback(Text shapeName, const Value& callback) const {
    return Registered(shapes, shapeName, "shape")(callback);
}

Value InterpreterDomain::Convert(Text delegateType, const Value& callback) const {
    return Registered(converters, delegateType, "converter")(callback);
}

Ref<Object> InterpreterDomain::Adapt(Text interfaceName, const Script& instance) {
    return Registered(adaptors, interfaceName, "adaptor")(this, instance);
}

InterpreterDomain::Script InterpreterDomain::FindMethod(const Script& table, Text name, int32_t parameterCount) const {
    // An empty table gives an empty result without entering Lua.
    return table ? CallHelper("findMethod", {table, name, parameterCount}).As<Script>() : Script();
}

}  // namespace Fish
