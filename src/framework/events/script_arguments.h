#pragma once

#include "framework/vocabulary.h"

namespace VelKit {

/// An argument array as a script gives it: either as one list, or item by item.
inline Value::Array SpreadArguments(Args args) {
    const auto isList = [](const Value& value) {
        const auto* script = value.Peek<Ref<Platform::ScriptObject>>();
        if (!script) return value.GetKind() == Value::Kind::Array;
        return (*script)->IsTable() && (value.Entries().empty() || !value.Items().empty());
    };
    return args.size() == 1 && isList(args[0]) ? args[0].Items() : args.Copy();
}

}  // namespace VelKit
