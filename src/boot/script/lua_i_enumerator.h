#pragma once

#include "net/vocabulary.h"

namespace Halmora {

/// Lets host code walk a script table that has the functions `MoveNext` and `getCurrent`.
class LuaIEnumerator : public Platform::Object {
public:
    using Script = Ref<Platform::ScriptObject>;

    /// The table's one enumerator, which it keeps in its field "ref".
    static Ref<LuaIEnumerator> Create(const Script& table);
    /// Throws `ArgumentError` when either function is missing.
    explicit LuaIEnumerator(Script table);

    /// At the end it lets go of the table.
    bool MoveNext();
    /// A nested script enumerator comes out as its `LuaIEnumerator`.
    Value Current();
    [[noreturn]] void Reset();
    void Dispose();

    /// What to hand back to the scripts in its place.
    const Script& Table() const { return table_; }

private:
    Script table_;
    Script current_;
    Script moveNext_;
};

}  // namespace Halmora
