#pragma once

#include <string>

#include "platform/core/delegate.h"

namespace Platform {

/// Work that ends later, once, on the main thread: a load, a request, a scene change. A routine can wait for it.
class Operation : public Object {
public:
    bool IsDone() const { return isDone; }
    bool Succeeded() const { return isDone && !failed; }
    /// Why it failed; empty otherwise.
    const std::string& ErrorText() const { return errorText; }
    /// From 0 to 1.
    virtual float Progress() const { return isDone ? 1 : 0; }

    /// Runs the callback when the operation ends, or at once when it has ended.
    void WhenDone(Callback callback);

    /// For whoever does the work. The first of these calls counts; each callback then runs as a boundary.
    void Succeed();
    void Fail(std::string reason);

protected:
    /// For work that can be begun again after it has ended.
    void Reopen() {
        isDone = failed = false;
        errorText.clear();
    }

private:
    bool isDone = false;
    bool failed = false;
    std::string errorText;
    Chain<> callbacks;
};

}  // namespace Platform
