/*
 * Adapts a script table to the host's enumeration calls by running the table's own two functions
 * with the table as their argument. Create stores the adapter in the table, so asking again for
 * the same table yields the same object. MoveNext disposes the adapter at the end, which clears
 * all three references; Current calls current_ unchecked and so must come before that.
 */
#include "boot/script/lua_i_enumerator.h"

#include "boot/script/lua_manager.h"

namespace Halmora {

using namespace Platform;

Ref<LuaIEnumerator> LuaIEnumerator::Create(const Script& table) {
    if (const Value kept = table->Get("ref"); kept.Is<Ref<LuaIEnumerator>>()) return kept.As<Ref<LuaIEnumerator>>();
    auto enumerator = Make<LuaIEnumerator>(table);
    table->Set("ref", enumerator);
    return enumerator;
}

LuaIEnumerator::LuaIEnumerator(Script table)
    : table_(std::move(table)),
      current_(table_->Get("getCurrent").As<Script>()),
      moveNext_(table_->Get("MoveNext").As<Script>()) {
    if (!current_ || !moveNext_) throw ArgumentError("An enumerator needs the functions getCurrent and MoveNext");
}

bool LuaIEnumerator::MoveNext() {
    // After Dispose moveNext_ is null, so a further call returns false without entering the
    // script.
    const bool hasMore = moveNext_ && moveNext_->CallForValue({table_}) == Value(true);
    if (!hasMore) Dispose();
    return hasMore;
}

Value LuaIEnumerator::Current() {
    Value current = current_->CallForValue({table_});
    const Script* inner = current.Peek<Script>();
    const bool isNested = inner && (*inner)->IsTable() && LuaManager::Instance()->IsLuaIEnumerator(*inner);
    return isNested ? Value(Create(*inner)) : current;
}

void LuaIEnumerator::Reset() { throw UnsupportedError("A script's enumerator cannot start over"); }

void LuaIEnumerator::Dispose() { table_ = current_ = moveNext_ = nullptr; }

}  // namespace Halmora
