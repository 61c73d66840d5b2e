/*
 * Runs a script's enumerator as a host routine; the `Ref` parameter lives in the coroutine and
 * keeps it alive.
 */
#include "fishing/shell/hotupdate/interpreter/adaptors.h"

#include "platform/script/lua_thread.h"

namespace Fish {

using namespace Platform;

namespace {

Routine RunToEnd(Ref<EnumeratorAdaptor> enumerator) {
    while (enumerator->MoveNext()) co_await WaitFor(enumerator->Current());
}

}  // namespace

Routine EnumeratorAdaptor::AsRoutine() { return RunToEnd(this); }

}  // namespace Fish
