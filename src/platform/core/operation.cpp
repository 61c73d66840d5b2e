/*
 * Runs the callbacks of an operation after its result is set, so they see the final state.
 */
#include "platform/core/operation.h"

namespace Platform {

void Operation::WhenDone(Callback callback) {
    if (!isDone) {
        callbacks += std::move(callback);
    } else if (callback) {
        callback();
    }
}

void Operation::Succeed() {
    if (std::exchange(isDone, true)) return;
    // A callback may drop the last other handle to this operation.
    const Ref self(this);
    std::exchange(callbacks, {}).CallGuarded("an operation's completion");
}

void Operation::Fail(std::string reason) {
    if (isDone) return;
    failed = true;
    errorText = std::move(reason);
    Succeed();
}

}  // namespace Platform
