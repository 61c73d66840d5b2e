#pragma once

#include <map>

#include "fishing/vocabulary.h"
#include "platform/script/lua_state.h"

namespace Fish {

/// A Lua state apart from the hall's, for a build whose rules are interpreted. The shipped start-up makes none.
///
/// Its scripts reach the shell through the class descriptions, and what has been registered here through the global
/// `Domain`; docs/rules-module.md has that side. A class is a global table, whose "className" is its full name.
class InterpreterDomain : public Platform::Object {
public:
    using Text = const std::string&;
    using Script = Ref<Platform::ScriptObject>;
    /// Gives a callback that takes and gives exactly one signature's types, and calls the given one.
    using Shape = Value (*)(const Value& callback);
    /// Gives the host's object that stands for a script's.
    using Adaptor = Ref<Platform::Object> (*)(const Ref<InterpreterDomain>& domain, const Script& instance);

    /// The state holds the domain, so it lives until `DestroyNow`.
    InterpreterDomain();

    const Ref<Platform::LuaState>& Lua() const { return lua; }

    void RegisterShape(std::string name, Shape shape) { shapes[std::move(name)] = shape; }
    /// Throws `KeyError` unless the shape is registered.
    void RegisterConverter(std::string delegateType, Text shapeName);
    /// Lets scripts make values of "Vector2", "Vector3" or "Quaternion", which are tables of their own, not handles.
    void RegisterValueType(Text name);
    void RegisterAdaptor(std::string interfaceName, Adaptor adaptor) { adaptors[std::move(interfaceName)] = adaptor; }
    /// The scripts' calls of that operation of `Log` go to the replacement, with their stack.
    void RedirectLog(Text operation, Delegate<void(Text message, Text stack)> replacement);

    /// For scripts. Each throws `KeyError` for a name that is not registered.
    Value MakeCallback(Text shapeName, const Value& callback) const;
    Value Convert(Text delegateType, const Value& callback) const;
    Ref<Platform::Object> Adapt(Text interfaceName, const Script& instance);

    /// The function of that name, which may be inherited, if it declares that many parameters, `self` included.
    Script FindMethod(const Script& table, Text name, int32_t parameterCount) const;

protected:
    void EndLife() override;

private:
    Value CallHelper(const char* name, Args arguments) const;

    Ref<Platform::LuaState> lua;
    Script helpers;
    std::map<std::string, Shape> shapes;
    std::map<std::string, Shape> converters;
    std::map<std::string, Adaptor> adaptors;
};

struct HotUpdateRegister {
    /// The class whose static `Initialize(domain)` adds the bindings that a build has generated, if it has any.
    static constexpr char kGeneratedBindings[] = "HotUpdateGeneratedBindings";

    /// Prepares a new domain for the rules, before any of their code runs.
    static void Register(const Ref<InterpreterDomain>& domain);
};

}  // namespace Fish
